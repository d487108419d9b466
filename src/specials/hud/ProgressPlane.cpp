/*
 * Builds a progress bar from four quads and shows a value by shifting the bar's texture. The
 * background quad is the root: the icon and the bar's own background hang on it, and the moving
 * bar hangs on that second background. SetVal turns a value into an offset through GetOffSet,
 * while the geometry stays as the constructor left it.
 */
#include "specials/hud/ProgressPlane.h"

#include <cmath>

#include "core/device/TextureSelector.h"
#include "engine/platform/Device.h"
#include "gui/quads/UICamera.h"
#include "specials/hud/MessagePlaneMain.h"
#include "specials/hud/QuadParts.h"

namespace arkon {

namespace {

constexpr float kFrames = 10;
constexpr float wideScreenScale = 2;
const glm::vec2 kReferenceScreen{1024, 768};

// Shares of the background's size, those along x counted from its centre.
constexpr float kIconX = -0.35f;
constexpr float kIconHeight = 0.8f;
constexpr float kBarX = 0.1f;

// A picture of 256 by 96 on a screen of 2048 by 1536 comes to 512 by 192. The width then takes
// WidthPercent, and a phone doubles both sides.
glm::vec2 SizeOnScreen(const engine::Texture& picture) {
    const glm::vec2 size = glm::vec2(picture.size()) / kReferenceScreen * glm::vec2(engine::device().size());
    return size * glm::vec2(TextureSelector::WidthPercent(), 1) * (TextureSelector::IsPhone() ? wideScreenScale : 1);
}

}  // namespace

ProgressPlane::ProgressPlane(const Picture& bgTex, const Picture& bgProgressTex, const Picture& bar,
                             const Picture& iconTex, float height) {
    const glm::vec2 size = SizeOnScreen(*bgTex);
    const float middle = size.x / 2;
    back = GUIPlaneController::Create({middle, height, size.x, size.y}, bgTex, true);
    back->object().setParent(MessagePlaneMain::instance->object());
    // The depth has to be set before the other quads are attached, because each takes its own from
    // the quad it is put on.
    back->SetZ(UICamera::distanseUI + MessagePlaneMain::instance->distanseProgress);
    icon = AttachIcon(*back, iconTex, middle + kIconX * size.x, kIconHeight * size.y);

    const glm::vec2 barSize = SizeOnScreen(*bgProgressTex);
    const engine::Rect barRect{middle + kBarX * size.x, height, barSize.x, barSize.y};
    bgProgress = GUIPlaneController::Create(barRect, bgProgressTex, true);
    AttachInFront(*bgProgress, *back);
    progressBar = GUIPlaneController::Create(barRect, bar, true);
    AttachInFront(*progressBar, *bgProgress);
    progressBar->SetTile({1, 1 / kFrames});
    SetVal(1, 1);
}

void ProgressPlane::SetVal(float val, float max) const {
    progressBar->SetOffSet({0, GetOffSet(val, max, kFrames)});
}

float ProgressPlane::GetOffSet(float v, float vMax, float frames) {
    // With 10 frames, 5 of 10 gives (5 - 1) / 10 = 0.4, and a full or overfull value gives 0.9. A
    // `vMax` of 0 leaves here, before the division.
    if (vMax == 0 || (v <= 0 && v < vMax)) return -1;
    const float framesFilled = v >= vMax ? frames : std::trunc(v / vMax * frames);
    return (framesFilled - 1) / frames;
}

void ProgressPlane::Visible(bool vis) const {
    // An icon without a picture is switched on here too, but its size of zero keeps it unseen.
    for (const auto& quad : {back, icon, bgProgress, progressBar}) quad->SetVisible(vis);
}

void ProgressPlane::RemoveSelf() const {
    // The other quads are parented to this one, directly or through the bar's background, and go
    // with it.
    back->Remove();
}

}  // namespace arkon
