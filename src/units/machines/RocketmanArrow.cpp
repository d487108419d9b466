/*
 * Keeps a picture at the left or right edge of the screen, with a distance label as its child.
 * Create fixes the side and the size, and that size then sets the edge gap, the label's offset and
 * the pulse. Show is meant to be called again as the point moves, since it places the arrow just
 * once per call.
 */
#include "units/machines/RocketmanArrow.h"

#include <utility>

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/timing/UIAnimation.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/UICamera.h"

namespace arkon {
namespace {

constexpr float kPictureShare = 0.8f;
constexpr float kDepth = UICamera::distanseUI + 300;
constexpr int kFontSize = 60;
// Must stay even, so that the last step swells back to full size.
constexpr int kPulseSteps = 6;
constexpr float kPulseShare = 0.8f;

// In the arrow's own sizes
constexpr float kEdgeGap = 0.7f;
constexpr float kTextAside = 0.1f;  ///< From the middle toward the edge.
constexpr float kTextBelow = 0.7f;

constexpr int kFirstMetres = 10;  ///< Shown until the first placement writes the countdown.

/// "30m".
std::string Metres(int meters) {
    return fmt::format("{}{}", meters, Localization::GetCommonString("metres"));
}

}  // namespace

void RocketmanArrow::Create(const std::shared_ptr<engine::Texture>& picture, bool onLeft) {
    left = onLeft;
    size = kPictureShare * glm::vec2(picture->width(), picture->height());
    arrowGUI = GUIPlaneController::Create({0, 0, size.x, size.y}, picture, true);
    arrowGUI->SetZ(kDepth);
    if (left) arrowGUI->SetRotation3d({0, 0, 180});  // The picture reads the same either way up.

    // For a picture of 100 by 50 the size is 80 by 40, and the label on the left is offset by -8
    // and 28.
    const glm::vec2 place = size * glm::vec2(left ? -kTextAside : kTextAside, kTextBelow);
    arrowMetersText = Text3D::CreateText({place.x, place.y, size.x, size.y}, Metres(kFirstMetres), kFontSize);
    arrowMetersText->SetZ(kDepth - 1);
    arrowMetersText->object().setParent(arrowGUI->object());
}

void RocketmanArrow::Show(glm::vec3 point, int meters) const {
    if (!arrowGUI) return;
    const glm::vec2 screen = engine::device().size();
    const float gap = kEdgeGap * size.x;
    // Flips the vertical axis: on a screen 768 high, a point at 200 gives a level of 568.
    const float level = screen.y - engine::Camera::main()->worldToScreen(point).y;
    arrowGUI->SetScreenPosition({left ? gap : screen.x - gap, level});
    arrowMetersText->SetText(Metres(meters));
}

void RocketmanArrow::Pulse(float seconds) const {
    if (!arrowGUI) return;
    const float stepTime = seconds / kPulseSteps;
    glm::vec2 from = size;
    glm::vec2 to = size * kPulseShare;
    // Steps are queued one after another by their wait. With 0.6 seconds each takes 0.1: a width
    // of 80 goes to 64, the swap turns the next step round, and it returns to 80.
    for (int step = 0; step < kPulseSteps; ++step) {
        const UIAnimation::Options inTurn{.waitTime = static_cast<float>(step) * stepTime};
        UIAnimation::WidthFromTo(*arrowGUI, from.x, to.x, stepTime, inTurn);
        UIAnimation::HeightFromTo(*arrowGUI, from.y, to.y, stepTime, inTurn);
        std::swap(from, to);
    }
}

void RocketmanArrow::Remove() {
    if (arrowGUI) arrowGUI->Remove();
    // Clearing this one reference is enough, since the label is used only behind the check of
    // arrowGUI.
    arrowGUI = nullptr;
}

}  // namespace arkon
