/*
 * Sets the text and plans the whole life of the label at its start, with timers for the fade, the
 * pulse and the end, while the update only moves it upwards.
 */
#include "specials/hud/ComboNew.h"

#include "engine/canvas/TextMesh.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {

namespace {

constexpr float kFadeStep = 0.1f;  ///< Seconds.
constexpr float kPulseStep = 0.05f;
constexpr float kShiftPerScale = 2;  ///< World units to the left for each unit of growth.

}  // namespace

void ComboNew::onStart() {
    tm->text = text;
    object().destroy(lifeTime);
    // With a life of 2 seconds the fade starts after 1 and takes 0.1 off the alpha at each step,
    // so it needs ten steps.
    callRepeatedly(lifeTime / 2, kFadeStep, &ComboNew::Fade);
    if (engine::looksRandom().chance(0.5f)) {
        callRepeatedly(0, kPulseStep, &ComboNew::Resize);
        // From halfway on the factor is inverted, so 1.1 becomes about 0.91 and the same timer
        // shrinks the text.
        callAfter(lifeTime / 2, &ComboNew::BeginShrinking);
    }
}

void ComboNew::onUpdate() {
    object().moveLocal(engine::kUp * speed * engine::frameTime());
}

void ComboNew::Fade() {
    alpha -= kFadeStep / (lifeTime / 2);
    tm->material()->color.a = engine::clamp01(alpha);
}

void ComboNew::Resize() {
    const glm::vec3 before = object().localScale();
    object().setLocalScale(before * scaleKoef);
    // Growing from 1 to 1.1 moves the text 0.2 units to the left, and shrinking moves it back to
    // the right.
    object().moveLocal(engine::kRight * (before.x - object().localScale().x) * kShiftPerScale);
}

}  // namespace arkon
