/*
 * Builds the skin shop switched off: a menu component, a backdrop canvas, and a screen canvas with
 * a title bar, a row of cards and an info panel. buildSkinScreen creates the menu first, because
 * the title bar and the set button are bound to it, and then hands it both canvases. The gap
 * between cards depends on whether the device is a phone. The info panel takes the width of the
 * row, so that their edges line up.
 */
#include "content/rewards/SkinScreen.h"

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/gui/TopBar.h"
#include "engine/platform/Device.h"
#include "progression/skins/SkinMenu.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr glm::vec2 kCardSize{304, 780};
constexpr float kCardTop = 174;
const Color kZennarColor = rgb(0xE9C2FF);

float cardGap() {
    return onPhone() ? 72 : 14;
}
// Each card brings one gap and the last gap is taken off again. Three cards with a gap of 14 would
// need 3 * 318 - 14 = 940 units.
float rowWidth() {
    return SkinMenu::SkinsCount * (kCardSize.x + cardGap()) - cardGap();
}

/// The card's labels, and the places of its quads.
void addCard(SceneObject& row, int index) {
    // The index is used as the skin's enum value, so the values of SkinNames must run from 0 to
    // SkinsCount - 1 without holes.
    const auto skin = static_cast<SkinNames>(index);
    SceneObject& card =
        addGroup(row, std::string(SkinKey(skin)), inGrid(index, SkinMenu::SkinsCount, 1, {cardGap(), 0}));
    addGroup(card, "View", at(Anchor::Bottom, {0, 130}, {229, 320}));
    addGroup(card, "Lock", at(Anchor::BottomRight, {-18, 146}, {96, 96}));
    addIcon(card, "Worn", at(Anchor::BottomRight, {-22, 150}, {84, 84}), "Buttons/roundGreen");
    addIcon(card.child("Worn"), "Tick", stretched(Edges::all(16)), "Icons/tick");

    if (skin == SkinNames::defaultSkin) {
        addIcon(card, "Emblem", at(Anchor::Top, {0, -84}, {160, 160}), "Icons/starEmpty");
        addLabel(card, "Bonus", at(Anchor::Top, {0, -250}, {250, 56}), TextLook::Number).setColor(colors::kMuted);
    } else {
        addLabel(card, "Bonus", at(Anchor::Top, {0, -186}, {84, 56}), TextLook::Number).setColor(colors::kMoney);
    }

    addLabel(card, "Name", alongBottom(60, {.left = 20, .right = 20, .bottom = 80}), TextLook::Caption);
    // Price and Status get the same strip of the card, so they overlap if both have content at
    // once.
    const Layout lastLine = alongBottom(52, {.left = 20, .right = 20, .bottom = 26});
    addGroup(card, "Price", lastLine);
    addLabel(card, "Status", lastLine, TextLook::Number).setColor(colors::kLife);
}

void addZennars(SceneObject& bar) {
    SceneObject& pill =
        addImage(bar, "Zennars", at(Anchor::Right, {-kScreenMargin, 10}, {260, 84}), "Panels/pill").object();
    addIcon(pill, "Gem", at(Anchor::Left, {-30, 0}, {112, 112}), "Icons/zennar");
    addLabel(pill, "ZennarsLabel", stretched({88, 8, 28, 8}), TextLook::Caption).setColor(kZennarColor);
}

void addInfo(SkinMenu& menu, SceneObject& canvas) {
    SceneObject& info = addPanel(canvas, "Info", at(Anchor::Bottom, {0, 30}, {rowWidth(), 240}), "Panels/card");
    // The right inset of 480 keeps the texts clear of the button, which takes 400 + 40 = 440 units
    // from that edge.
    addLabel(info, "Name", alongTop(70, {44, 24, 480, 0}), TextLook::Heading, {}, Anchor::Left)
        .setColor(colors::kPower);
    addLabel(info, "Description", stretched({44, 96, 480, 26}), TextLook::Body, {}, Anchor::TopLeft).style.size = 44;
    addButton(info, "SetButton", at(Anchor::Right, {-40, 0}, {400, 150}), ButtonColor::Green).onClick = {
        menu, &SkinMenu::ResearchSet, 0};
}

}  // namespace

void buildSkinScreen(SceneObject& root) {
    SceneObject& object = root.addChild("SkinMenu");
    auto& menu = object.add<SkinMenu>();
    menu.setEnabled(false);
    menu.audioClips = {sound("Ui/SkinSelect")};
    configure(root, menu);

    // Device pixels for one canvas unit, so that the textures get as many pixels as 284 and 152
    // units cover on this screen. On a screen twice as high as the canvas, 284 units become 568
    // pixels.
    const float pixelsPerUnit = static_cast<float>(device().height) / kCanvasHeight;
    menu.upgradeBackTexSize = glm::vec2(284 * pixelsPerUnit);
    menu.upgradeIconsTexSize = glm::vec2(152 * pixelsPerUnit);
    menu.zennarPriceEnglishWideScreen = menu.zennarPriceEnglish = 54;
    menu.zennarPriceRussianWideScreen = menu.zennarPriceRussian = 46;

    menu.backdropCanvas = addCanvas(object, "SkinBackdrop", order::kBackdrop);
    addBackdrop(*menu.backdropCanvas, "Background").blocksTouches = false;
    menu.backdropCanvas->setActive(false);

    SceneObject& canvas = addCanvas(object, "SkinCanvas", order::kScreen);
    menu.skinCanvas = canvas;
    addZennars(addTitleBar(menu, canvas));
    SceneObject& row = addGroup(canvas, "Cards", at(Anchor::Top, {0, -kCardTop}, {rowWidth(), kCardSize.y}));
    for (int i = 0; i < SkinMenu::SkinsCount; ++i) addCard(row, i);
    addInfo(menu, canvas);
    addFeedbackToButtons(canvas);
    canvas.setActive(false);
}

}  // namespace arkon::content
