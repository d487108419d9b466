/*
 * Builds the aiming screen's Cancel and Go controls out of quads and switches Go between its
 * waiting and ready looks. Build makes the quads and ends in the waiting state, and ShowReady and
 * ShowNotReady then move between the two states. The pictures are read while building and again at
 * later changes of state, so they have to stay set until Remove has run. Sizes are scaled from
 * design pixels, while margins follow the real screen.
 */
#include "specials/aiming/AimQuads.h"

#include <algorithm>

#include "core/device/TextureSelector.h"
#include "core/localization/Localization.h"
#include "core/timing/UIAnimation.h"
#include "engine/platform/Device.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/UIButtonPressAble.h"
#include "gui/quads/UICamera.h"
#include "specials/aiming/SpecialTouchManager.h"

namespace arkon {

namespace {

constexpr float kOffScreen = -10000;  ///< Pixels.
constexpr glm::vec2 buttonTexSize{468, 112};
constexpr glm::vec2 activateButtonTexSize{224, 228};
constexpr glm::vec2 kCancelMargin{0.0341796875f, 0.022135416f};  ///< Shares of the screen.
constexpr float kGoInset = 0.6f;                                 ///< From the corner to its middle, in its own sizes.
constexpr float kInfoHeight = 0.1f;                              ///< A share of the screen.
constexpr float kOutlineSeconds = 0.25f;

// Both axes take the original scale, but only the width is also corrected by WidthPercent, so a
// picture's proportions can differ from its design size.
glm::vec2 OnScreen(glm::vec2 designSize) {
    return designSize * TextureSelector::OriginalScale() * glm::vec2(TextureSelector::WidthPercent(), 1);
}

}  // namespace

// ShowNotReady comes last because it touches the outline, the gear, the button and its view, which
// exist only after BuildGo.
void AimQuads::Build(float depth, const ButtonCallback& go, const ButtonCallback& back, const std::string& info) {
    BuildCancel(depth, back, info);
    BuildGo(depth, go);
    ShowNotReady();
}

void AimQuads::BuildCancel(float depth, const ButtonCallback& back, const std::string& info) {
    const glm::vec2 screen = engine::device().size();
    const glm::vec2 size = OnScreen(buttonTexSize);
    // Rects for quads are given by their middle, so half the size is added to the margin to keep
    // the button's edge, not its middle, at that distance from the corner.
    const glm::vec2 inset = size / 2.0f + screen * kCancelMargin;
    const engine::Rect rect{kOffScreen + inset.x, screen.y - inset.y, size.x, size.y};
    cancelButton222 =
        UIButtonPressAble::Create(rect, pictures.cancel.texture, back, pictures.cancelPressed.texture, true);
    cancelButton222->SetZ(depth);
    cancelButton222->object().setParent(object());

    const engine::Rect infoRect{kOffScreen, screen.y * (1 - kInfoHeight), screen.x, screen.y * kInfoHeight};
    // Neither text is kept in a field. Their parent, the Cancel button, is the only link to them.
    Text3D::CreateText(rect, Localization::GetCommonString("cancel")).object().setParent(cancelButton222->object());
    // This rect was laid out from its top-left corner, unlike the button's, so it has to be
    // converted before use.
    Text3D::CreateText(UICamera::TopLeftRectToCenterRect(infoRect), info).object().setParent(cancelButton222->object());
}

void AimQuads::BuildGo(float depth, const ButtonCallback& go) {
    const glm::vec2 size = OnScreen(activateButtonTexSize);
    // At a scale of 1 the 224 pixel wide button has its middle 134.4 pixels from the right edge.
    // Half of it takes 112, which leaves a gap of 22.4.
    const glm::vec2 middle = glm::vec2(engine::device().size()) - size * kGoInset;
    const engine::Rect rect{kOffScreen + middle.x, middle.y, size.x, size.y};
    // The button itself carries only the pressed picture and is hidden at rest. The two bindings
    // show and hide it, while buttonView, gear and outline draw what is seen the rest of the time.
    const auto highlight = [](AimQuads& quads, bool on, int) { quads.activateButton->SetVisible(on); };
    activateButton = UIButtonPressAble::Create(rect, nullptr, go, pictures.goPressed.texture, {*this, highlight, true},
                                               {*this, highlight, false}, true);
    activateButton->SetZ(depth - 10);
    activateButton->SetVisible(false);
    activateButton->object().setParent(object());

    // The three quads and the button overlap at the same place, so each gets its own depth: the
    // view at the base, the outline 1 less, the gear 2 less and the button 10 less.
    buttonView = AddQuad(rect, pictures.goDisabled, depth);
    gear = AddQuad(rect, pictures.gear, depth - 2);
    outline = AddQuad({rect.x - 2, rect.y, rect.width, rect.height}, pictures.outline, depth - 1);
    outline->SetMat(UICamera::GetMaterialByType(UICamera::MaterialType::Standrard));
}

GUIPlaneController& AimQuads::AddQuad(engine::Rect rect, const engine::Sprite& picture, float depth) {
    auto& quad = GUIPlaneController::Create(rect, picture.texture, true);
    quad.SetZ(depth);
    quad.object().setParent(object());
    return quad;
}

void AimQuads::Remove() {
    for (const auto& button : {cancelButton222, activateButton}) button->Remove();
    for (const auto& quad : {buttonView, gear, outline}) quad->Remove();
}

// The outline turns and fades in together, and Go becomes usable only when the fade ends, a
// quarter of a second later.
void AimQuads::ShowReady() {
    outline->SetVisible(true);
    UIAnimation::RotateFromTo(*outline, 0, 90, kOutlineSeconds);
    UIAnimation::AlphaFromTo(*outline, 0, 1, kOutlineSeconds, {.end = {*this, &AimQuads::EnableGo}});
}

void AimQuads::EnableGo() {
    activateButton->SetEnabled(true);
    gear->SetVisible(true);
    buttonView->SetTex2d(pictures.goEnabled.texture);
}

void AimQuads::ShowNotReady() {
    outline->SetVisible(false);
    gear->SetVisible(false);
    activateButton->SetEnabled(false);
    buttonView->SetTex2d(pictures.goDisabled.texture);
}

void AimQuads::TurnGear() {
    gear->object().rotate({0, 0, speedGearRotate});
}

bool AimQuads::IsOnButton(glm::vec2 point) const {
    // CheckPosition measures from a rect's top-left corner, while the buttons report theirs by the
    // middle, hence the conversion.
    return std::ranges::any_of(std::array{cancelButton222, activateButton}, [point](const auto& button) {
        return SpecialTouchManager::CheckPosition(point, UICamera::CenterRectToTopLeftRect(button->ScreenRect()));
    });
}

}  // namespace arkon
