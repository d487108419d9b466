/*
 * Lays out the cards of the upgrade screen and the panel that shows one item in detail. Both kinds
 * of card are put together from the same pieces: a picture with a level badge, a name, a price
 * button and a large info button. They return their two buttons for the caller to bind. The names
 * given to children matter, because other code looks the parts up by them, and children are added
 * from back to front.
 */
#include "content/upgrades/Cards.h"

#include "content/CoreServices.h"
#include "content/gui/Feedback.h"
#include "menus/upgrade/InfoPanel.h"
#include "menus/upgrade/PriceButton.h"

namespace arkon::content {

using engine::Button;
using engine::Image;
using engine::SceneObject;

namespace {

// A card, from the bottom up: the price, the name, and the picture in whatever height is left.
constexpr float kCardMargin = 22;
constexpr float kPriceHeight = 100;
constexpr float kNameHeight = 62;
// 22 + 100 + 2 = 124 from the card's lower edge. The info button starts here too, so it can't
// cover the price.
constexpr float kNameBottom = kCardMargin + kPriceHeight + 2;
// 124 + 62 + 18 = 204, which leaves a gap of 18 between the name and the picture.
constexpr float kPictureBottom = kNameBottom + kNameHeight + 18;
constexpr float kPictureSide = 208;

void addGlow(SceneObject& parent, const Layout& layout, std::string_view sprite, float alpha) {
    addIcon(parent, "Glow", layout, sprite).setColor(engine::withAlpha(colors::kPower, alpha));
}

// The button's caption is found as the label in its own tree and renamed to `captionName`, since
// the cards and the panel each use their own names for it.
PriceButton& addPriceButton(SceneObject& parent, std::string buttonName, std::string captionName,
                            const Layout& layout) {
    SceneObject& slot = addGroup(parent, "Price", layout);
    auto& price = slot.add<PriceButton>();
    price.button = addButton(slot, std::move(buttonName), stretched(), ButtonColor::Green);
    price.caption = price.button->object().getInTree<engine::Label>();
    price.caption->object().setName(std::move(captionName));
    price.button->lockedTint = {0.88f, 0.88f, 0.88f, 1};  // Its colour already says why it can't be pressed.
    addFeedback(*price.button).pointerDownSize = 0.9f;
    return price;
}

/// The square that the picture and its badges lie in.
SceneObject& addPictureSpot(SceneObject& card) {
    SceneObject& area = addGroup(card, "PictureArea", stretched({0, 20, 0, kPictureBottom}));
    // Negative edges let the glow reach 40 beyond the area on each side.
    addGlow(area, stretched(Edges::all(-40)), "Panels/glow", 0.55f);
    return addGroup(area, "Picture", centered({kPictureSide, kPictureSide}));
}

void addLevelBadge(SceneObject& picture, std::string_view sprite) {
    // Plate and number share one layout, so the text stays centred on its plate. The offset of -20
    // lets both hang below the picture.
    const Layout badge = at(Anchor::Bottom, {0, -20}, {140, 56});
    addImage(picture, "LevelBg", badge, sprite);
    auto& level = addLabel(picture, "Level", badge, TextLook::Number);
    level.style.size = 34;
    level.setColor(colors::kMoney);
}

void addName(SceneObject& card, float size) {
    addLabel(card, "NameLabel", alongBottom(kNameHeight, {16, 0, 16, kNameBottom}), TextLook::Heading).style.size =
        size;
}

/// Everything above the price opens the info panel; the round icon only says so.
CardButtons addCardControls(SceneObject& card, std::string infoName, std::string_view infoSprite,
                            std::string buttonName, std::string captionName) {
    // Stretched from the name's lower edge to the top of the card, this button takes the taps on
    // the picture and the name.
    Button& info = addImageButton(card, std::move(infoName), stretched({.bottom = kNameBottom}));
    addIcon(info.object(), "InfoIcon", at(Anchor::TopRight, {-10, -10}, {kSmallestTap, kSmallestTap}), infoSprite);
    addFeedback(info).pointerDownSize = 0.97f;

    const Layout row = alongBottom(kPriceHeight, {kCardMargin, 0, kCardMargin, kCardMargin});
    // The result holds references into the card, so it is good for as long as the card's buttons
    // exist.
    return {*addPriceButton(card, std::move(buttonName), std::move(captionName), row).button, info};
}

}  // namespace

// Background and frame name no sprite here; those are left to the screen that draws into the tile.
CardButtons fillUpgradeTile(SceneObject& card) {
    addImage(card, "Background", stretched());
    SceneObject& picture = addPictureSpot(card);
    addImage(card, "Bgframe", stretched());
    addIcon(picture, "Icon", stretched());
    addLevelBadge(picture, {});
    addName(card, onPhone() ? 46 : 40);
    // In a tile, "Button" is the one that buys and "Details" the one that informs.
    return addCardControls(card, "Details", {}, "Button", "Text");
}

CardButtons fillSpecialCell(SceneObject& card) {
    addImage(card, "Background", stretched(), "Panels/card");
    SceneObject& picture = addPictureSpot(card);
    addIcon(picture, "BackgroundImage", stretched());
    addLevelBadge(picture, "Panels/pill");
    // The names are the other way round from a tile: here "Button" opens the info and
    // "ButtonUpgrade" buys. Use the returned `buy` and `info` rather than looking a button up by a
    // name taken from the other kind of card.
    const CardButtons buttons =
        addCardControls(card, "Button", "NewUpgradeMenu/New/InfoIcon", "ButtonUpgrade", "PriceLabel");

    // Added after the controls, so the shade darkens the picture and the price while the special
    // is locked.
    Image& shade = addImage(card, "BlackFrame", stretched(Edges::all(4)), "Panels/plain");
    shade.setColor(engine::withAlpha(colors::kInk, 0.62f));
    shade.borderScale = 1.4f;
    // Ends at 204 - 10 = 194, a little below the picture area, which gives the text under the lock
    // more room.
    SceneObject& notice = addGroup(card, "Lock", stretched({16, 20, 16, kPictureBottom - 10}));
    addIcon(notice, "LockIcon", at(Anchor::Top, {0, -14}, {124, 124}), "Icons/lock");
    auto& from = addLabel(notice, "FromLevel", alongBottom(92), TextLook::Number);
    from.style.size = 36;
    from.wraps = true;
    from.setColor(colors::kMoney);
    // Comes after the shade, unlike in a tile, so that the name of a locked special stays bright.
    addName(card, onPhone() ? 44 : 33);
    return buttons;
}

// The overhang runs from -0.5 to 1.5 of the panel, twice its size, so the shade still fills the
// screen when the panel has shrunk to half.
InfoPanel& addInfoPanel(SceneObject& canvas, std::string name) {
    auto& panel = addGroup(canvas, std::move(name)).add<InfoPanel>();
    // The shade shrinks with the panel, and must still cover the screen.
    panel.shade = addShade(addGroup(panel.object(), "Overhang", between({-0.5f, -0.5f}, {1.5f, 1.5f})), "BlackBg", 0);

    SceneObject& window = addGroup(panel.object(), "Window", centered({1440, 780}, {0, -20}));
    panel.parts = window.add<engine::ElementGroup>();
    addPanel(window, "Background", stretched(), {});

    // The inset takes 64 to 534 from the window's left edge; the texts start at 580, which leaves
    // 46 between them.
    SceneObject& showcase = addImage(window, "Showcase", alongLeft(470, Edges::all(64)), "Panels/inset").object();
    addGlow(showcase, stretched(Edges::all(10)), "Panels/rays", 0.3f);
    addIcon(showcase, "Icon", centered({320, 320}));

    SceneObject& text = addGroup(window, "Texts", stretched({580, 64, 76, 64}));
    addLabel(text, "Name", alongTop(104, {.right = 40}), TextLook::Title, {}, Anchor::Left);
    auto& level = addLabel(text, "Level", alongTop(64, {.top = 104}), TextLook::Number, {}, Anchor::Left);
    level.setColor(colors::kMoney);
    addImage(text, "Separator", alongTop(8, {.top = 184}), "Panels/separator");
    // Starts 20 below the separator, which ends at 184 + 8 = 192. The 156 kept free below clears
    // the price button, whose top is at 4 + 128 = 132.
    addLabel(text, "Description", stretched({0, 212, 0, 156}), TextLook::Body, {}, Anchor::TopLeft);
    panel.priceButton = addPriceButton(text, "Button", "Text", at(Anchor::Bottom, {0, 4}, {460, 128}));

    addImageButton(window, "CloseButton", at(Anchor::TopRight, {24, 24}, {132, 132}));
    // Hidden last, once the shade, the parts and the price button are all in place.
    panel.Hide();
    return panel;
}

}  // namespace arkon::content
