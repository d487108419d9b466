#include "units/machines/RocketmanArrow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/timing/UIAnimation.h"
#include "engine/Resettable.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/UICamera.h"

namespace arkon {
namespace {

constexpr float kPictureShare = 0.8f;
constexpr float kPictureScreenHeight = 768;  ///< Pixels: taller screens show the picture larger, as they do the text.
constexpr float kDepth = UICamera::distanseUI + 300;
constexpr int kFontSize = 60;
constexpr int kPulseSteps = 6;
constexpr float kPulseShare = 0.8f;

// In the arrow's own sizes
constexpr float kEdgeGap = 0.7f;
constexpr float kTextEnd = 0.4f;  ///< From the middle toward the edge: the caption grows inward from there.
constexpr float kTextBelow = 0.7f;
constexpr float kStackStep = 1.6f;  ///< From one arrow's middle to the next, so that the caption above stays clear.

constexpr int kFirstMetres = 10;  ///< Shown until the first placement writes the countdown.

struct Placed {
    engine::Ref<GUIPlaneController> arrow;
    bool left = false;
};

/// The arrows on screen, oldest first. Men of one wave come on one side close together, so a newer arrow keeps clear of
/// the older ones on its side rather than covering them.
engine::Resettable<std::vector<Placed>> placed;

/// "30m".
std::string Metres(int meters) {
    return fmt::format("{}{}", meters, Localization::GetCommonString("metres"));
}

float ClearOfOlder(const GUIPlaneController& arrow, bool left, float height, float wanted) {
    const float step = kStackStep * height;
    const float bottom = engine::device().size().y - height / 2;
    float y = wanted;
    for (std::size_t pass = 0; pass < placed->size(); ++pass) {
        bool moved = false;
        for (const Placed& older : *placed) {
            if (older.arrow.get() == &arrow) break;
            if (older.left != left || !older.arrow) continue;
            const float taken = older.arrow->ScreenPosition().y;
            if (std::abs(y - taken) >= step) continue;
            y = (y >= taken && taken + step <= bottom) || taken - step < height / 2 ? taken + step : taken - step;
            moved = true;
        }
        if (!moved) break;
    }
    return y;
}

}  // namespace

void RocketmanArrow::Create(const std::shared_ptr<engine::Texture>& picture, bool onLeft) {
    left = onLeft;
    const float scale = std::max(1.0f, engine::device().size().y / kPictureScreenHeight);
    size = kPictureShare * scale * glm::vec2(picture->width(), picture->height());
    arrowGUI = GUIPlaneController::Create({0, 0, size.x, size.y}, picture, true);
    arrowGUI->SetZ(kDepth);
    if (left) {
        arrowGUI->SetRotation3d({0, 0, 180});
        arrowGUI->SetUV({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});  // Its emblem stays upright.
    }

    // Only the caption's end near the edge is sure to stay on screen, whatever its length.
    const glm::vec2 place = size * glm::vec2(left ? -kTextEnd : kTextEnd, kTextBelow);
    arrowMetersText = Text3D::CreateText({place.x, place.y, size.x, size.y}, Metres(kFirstMetres), kFontSize);
    arrowMetersText->SetAnchor(left ? engine::Anchor::Left : engine::Anchor::Right);
    arrowMetersText->SetZ(kDepth - 1);
    arrowMetersText->object().setParent(arrowGUI->object());
    placed->push_back({arrowGUI, left});
}

void RocketmanArrow::Show(glm::vec3 point, int meters) const {
    if (!arrowGUI) return;
    const glm::vec2 screen = engine::device().size();
    const float gap = kEdgeGap * size.x;
    const float level = screen.y - engine::Camera::main()->worldToScreen(point).y;
    arrowGUI->SetScreenPosition({left ? gap : screen.x - gap, ClearOfOlder(*arrowGUI, left, size.y, level)});
    arrowMetersText->SetText(Metres(meters));
}

void RocketmanArrow::Pulse(float seconds) const {
    if (!arrowGUI) return;
    const float stepTime = seconds / kPulseSteps;
    glm::vec2 from = size;
    glm::vec2 to = size * kPulseShare;
    for (int step = 0; step < kPulseSteps; ++step) {
        const UIAnimation::Options inTurn{.waitTime = static_cast<float>(step) * stepTime};
        UIAnimation::WidthFromTo(*arrowGUI, from.x, to.x, stepTime, inTurn);
        UIAnimation::HeightFromTo(*arrowGUI, from.y, to.y, stepTime, inTurn);
        std::swap(from, to);
    }
}

void RocketmanArrow::Remove() {
    std::erase_if(*placed, [this](const Placed& entry) { return !entry.arrow || entry.arrow == arrowGUI; });
    if (arrowGUI) arrowGUI->Remove();
    arrowGUI = nullptr;
}

}  // namespace arkon
