/*
 * Builds a skin's card from quads laid over canvas rectangles, and keeps its look in step with
 * whether it is bought or highlighted. The constructor converts each canvas place to quad
 * coordinates and stacks the pictures by Z; CreateIcons may then add the bonus icons once. A press
 * on the card goes to SkinMenu::Select with the skin's number. A purchase comes in from the item
 * through Buy, which hides the price and lock and writes the skin's key, leaving the flush to the
 * caller.
 */
#include "progression/skins/SkinController.h"

#include "core/device/TextureSelector.h"
#include "core/localization/Localization.h"
#include "core/save/Prefs.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/platform/Device.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/UIButtonPressAble.h"
#include "progression/skins/SkinMenu.h"

namespace arkon {
namespace {

using engine::Rect;

constexpr float scaleIcons = 0.5f;
// A card 400 high has its backing's middle 100 above its own.
constexpr float kBackingRise = 0.25f;  ///< Above the card's middle, as a share of its height.
/// From the backing's middle, as shares of its size; y runs down.
constexpr std::array kIconPlaces{glm::vec2{-0.29f, 0.29f}, glm::vec2{0, -0.3f}, glm::vec2{0.29f, 0.29f},
                                 glm::vec2{-0.29f, -0.09f}, glm::vec2{0.29f, -0.09f}};
const engine::Color kZennarColor = engine::rgb(0xE9C2FF);

/// A canvas element's rectangle, as a quad's.
Rect QuadRect(const engine::SceneObject& place) {
    const Rect rect = place.get<engine::CanvasRect>()->screenRect();
    const auto screenHeight = static_cast<float>(engine::device().height);
    // Turns a corner with y running up into a centre with y running down. On a screen 1080 high, y
    // 100 and height 50 give 1080 - 100 - 25 = 955.
    return {rect.x + rect.width / 2, screenHeight - rect.y - rect.height / 2, rect.width, rect.height};
}

// Only the width is adapted to the screen; the height stays in picture pixels.
Rect Remapped(glm::vec2 centre, glm::vec2 size) {
    return {centre.x, centre.y, size.x * TextureSelector::WidthPercent(), size.y};
}

GUIPlaneController& AddQuad(const GUIPlaneController& parent, const GUIPlaneController& behind, Rect rect,
                            const TexturePtr& picture) {
    GUIPlaneController& quad = GUIPlaneController::Create(rect, picture, true);
    // A lower Z lies in front. From the card's Z the view is at -1, the lock and the icons'
    // backing at -2, and the icons at -3.
    quad.SetZ(behind.Z() - 1);
    // Keeping the world pose leaves the quad where its rectangle put it, and from then on it
    // follows its parent.
    quad.object().setParent(parent.object(), engine::Keep::WorldPose);
    return quad;
}

}  // namespace

SkinController::SkinController(SkinMenu& menu, SkinNames skin, engine::SceneObject& place, Pictures pictures,
                               const Terms& terms)
    : skin(skin),
      pictures(std::move(pictures)),
      terms(terms),
      item(*this, terms.zennarPrice),
      bought(SkinMenu::IsBought(skin)),
      nameString(Localization::GetString("SkinMenu", SkinKey(skin))),
      descString(Localization::GetString("SkinMenu", std::string(SkinKey(skin)) + "Desc")) {
    UIButtonPressAble& card =
        UIButtonPressAble::Create(QuadRect(place), nullptr, {menu, &SkinMenu::Select}, nullptr, true);
    // The skin's number, by which the menu can tell the cards' shared handler apart.
    card.SetIndex(static_cast<int>(skin));
    // Must be set before DeHighlight, which gives the card its picture; it was created with none.
    skinButtons = card;
    DeHighlight();

    // The parameter `pictures` has been moved from by now, so `this->` is needed to reach the
    // member.
    skinViews = AddQuad(card, card, QuadRect(place.child("View")), this->pictures.view);
    skinLocks = AddQuad(card, *skinViews, QuadRect(place.child("Lock")), this->pictures.lock);
    skinText = Text3D::CreateText(QuadRect(place.child("Price")), "", menu.CurrentDeviceZennarFontSize());
    skinText->SetText(item.ZennarsText());
    skinText->SetMainColor(kZennarColor);
    if (bought) HidePrice();
}

glm::vec2 SkinController::ScreenPosition() const {
    return skinButtons->ScreenPosition();
}

void SkinController::SetScreenPosition(glm::vec2 value) const {
    skinButtons->SetScreenPosition(value);
}

bool SkinController::Enabled() const {
    return skinButtons->Enabled();
}

void SkinController::SetEnabled(bool enabled) const {
    skinButtons->SetEnabled(enabled);
}

void SkinController::CreateIcons(std::span<const int> indexes) {
    const bool five = indexes.size() == kIconPlaces.size();
    // A second call, or a count other than three or five, changes nothing.
    if (!icons.empty() || (indexes.size() != 3 && !five)) return;

    const glm::vec2 centre = skinButtons->ScreenPosition() - glm::vec2(0, kBackingRise * skinButtons->Height());
    const Rect area = Remapped(centre, pictures.upgradeBackTexSize);
    const GUIPlaneController& backIcons =
        AddQuad(*skinButtons, *skinViews, area, pictures.upgradeBackTex[five ? 1 : 0]);
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        // Offsets are shares of the backing after its width was adapted, so the icons keep their
        // places on it. With a backing of 200 by 100, (-0.29, 0.29) is 58 left and 29 down.
        const Rect rect = Remapped(centre + kIconPlaces[k] * glm::vec2(area.width, area.height),
                                   pictures.upgradeIconsTexSize * scaleIcons);
        icons.emplace_back(AddQuad(backIcons, backIcons, rect, pictures.upgradeIconsTex.at(indexes[k])));
    }
    // Kept in the order of `icons`, because IconsUpdate pairs the two by position.
    indexUpgrades.assign(indexes.begin(), indexes.end());
}

void SkinController::IconsUpdate(bool light) const {
    // The stored index is the normal picture's and the lit one precedes it, so index 3 becomes 2
    // when lit. An index of 0 would have no lit partner.
    for (std::size_t k = 0; k < icons.size(); ++k)
        icons[k]->SetTex2d(pictures.upgradeIconsTex.at(indexUpgrades[k] - (light ? 1 : 0)));
}

void SkinController::Highlight() const {
    skinButtons->SetTex2d(pictures.backsTex[1]);
}

void SkinController::DeHighlight() const {
    skinButtons->SetTex2d(pictures.backsTex[0]);
}

void SkinController::Buy() {
    HidePrice();
    bought = true;
    Prefs::SetInt(SkinKey(skin), 1);
}

void SkinController::HidePrice() const {
    skinText->SetVisible(false);
    skinLocks->SetVisible(false);
}

void SkinController::Remove() const {
    // The text was never made a child of the card, so it is removed on its own.
    skinText->Remove();
    skinButtons->Remove();
}

}  // namespace arkon
