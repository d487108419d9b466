/*
 * Places, moves and draws the warning arrow. Appear sets its size and starting height, Steer picks
 * a target speed, and Drift eases towards that speed and shifts the arrow. Heights count downward
 * from the top while speeds count upward, hence the minus sign where they meet.
 */
#include "battle/spawning/WaveArrow.h"

#include "core/device/TextureSelector.h"
#include "engine/canvas/Immediate.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {
namespace {

const glm::vec2 kDesignScreen{2048, 1536};
constexpr float kScale = 0.65f;
constexpr float kFontShare = 20.0f / 768;  ///< Of the screen's height.
constexpr float kCaptionShare = 0.2f;      ///< Of the arrow's height.

glm::vec2 screen() {
    return engine::device().size();
}

}  // namespace

// Where the arrow ends up is where the wave enters, so its draws are the rules'.
void WaveArrow::Appear(Edge at) {
    edge = at;
    // Each axis scales by itself: a 400 by 200 texture on a 1024 by 768 screen comes to 130 by 65
    // pixels.
    size = glm::vec2(arrowTexRight.front()->size()) / kDesignScreen * kScale * screen();
    position.x = edge == Edge::Left ? 0 : screen().x - size.x;
    position.y = engine::rulesRandom().real(LevelUIController::DisableHeight(), LowestY());
    arrowBackIdx = 0;
}

void WaveArrow::NextFrame() {
    arrowBackIdx = (arrowBackIdx + 1) % arrowTexRight.size();
}

// Within one step of the lowest position the draw goes only upward, and within one step of the bar
// only downward. `seconds` divides the distance, so it must not be zero.
void WaveArrow::Steer(float seconds) {
    const float step = arrowStep * screen().y;
    float target = position.y;
    if (position.y + step > LowestY()) {
        target -= engine::rulesRandom().real(0, step);
    } else if (position.y - step <= LevelUIController::DisableHeight()) {
        target += engine::rulesRandom().real(0, step);
    } else {
        target += engine::rulesRandom().real(-step, step);
    }
    newArrowSpeed = (position.y - target) / seconds;
}

void WaveArrow::Drift(float seconds) {
    // At a `changeSpeed` of 2, a frame of 0.05 seconds closes a tenth of the gap.
    arrowSpeed = engine::lerp(arrowSpeed, newArrowSpeed, seconds * changeSpeed);
    position.y -= seconds * arrowSpeed;
}

void WaveArrow::Draw(std::string_view caption) const {
    engine::Rect picture{position.x, position.y, size.x, size.y};
    // The negative width mirrors the frames, and x starts from the far side so that they cover the
    // same pixels.
    if (edge == Edge::Right) picture = {position.x + size.x, position.y, -size.x, size.y};
    engine::immediate::label(picture, "", {.background = arrowTexRight[arrowBackIdx]});
    engine::immediate::label({position.x, position.y + size.y, size.x, size.y * kCaptionShare}, caption,
                             {.font = TextureSelector::CurrentFont(), .fontSize = std::trunc(screen().y * kFontShare)});
}

glm::vec2 WaveArrow::Corner() const {
    return {position.x, screen().y - position.y};
}

float WaveArrow::LowestY() const {
    return screen().y - size.y;
}

}  // namespace arkon
