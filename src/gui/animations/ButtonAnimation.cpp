/*
 * Springs a button and its companions to a smaller size on press and back on release, and runs a
 * separate endless pulse to draw attention. Both run on unscaled time. Presses count only while
 * the Button on the same object is usable, so that component must be there.
 */
#include "gui/animations/ButtonAnimation.h"

#include <fmt/format.h>

#include "core/audio/SoundRK.h"
#include "engine/canvas/Button.h"
#include "gui/animations/BreathAnimation.h"

namespace arkon {
namespace {

constexpr float kSpringSeconds = 0.35f;
constexpr float kPulseSeconds = 2;
constexpr float kPulseSize = 0.9f;

void spring(engine::SceneObject& object, glm::vec3 scale) {
    engine::tweenScale(object, scale, kSpringSeconds).ease(engine::Ease::OutElastic).unscaled();
}

}  // namespace

void ButtonAnimation::onStart() {
    if (isLeaving) MakeLeaving();
}

void ButtonAnimation::onPointerDown() {
    if (!IsInteractable()) return;
    SpringTo(pointerDownSize);
    // The companion in breathObject must carry a BreathAnimation; the result is used unchecked.
    if (breathObject) breathObject->get<BreathAnimation>()->StopBreath();
    if (touchDownSound) SoundRK::PlayOnce(touchDownSound);
}

void ButtonAnimation::onPointerUp() {
    if (!IsInteractable()) return;
    SpringTo(1);
    if (breathObject) breathObject->get<BreathAnimation>()->MakeBreath();
    if (touchUpSound) SoundRK::PlayOnce(touchUpSound);
}

void ButtonAnimation::MakeLeaving() {
    leavingTween = engine::tweenScale(object(), kPulseSize, kPulseSeconds)
                       .ease(engine::Ease::InOutBack)
                       .loop(engine::Loop::BackAndForth)
                       .id(PulseId())
                       .unscaled();
}

void ButtonAnimation::StopLeaving() {
    // Kills by id, not through the handle, so buttons sharing tweenButtonId stop too. This happens
    // only while this button's own pulse is alive; the size is reset either way.
    if (leavingTween.isAlive()) engine::killTweensWithId(PulseId());
    object().setLocalScale(1);
}

bool ButtonAnimation::IsInteractable() const {
    return object().get<engine::Button>()->isUsable();
}

void ButtonAnimation::SpringTo(float size) {
    // A mirrored button keeps its negative X: size 0.8 gives (-0.8, 0.8, 0.8). Companions are
    // scaled alike on all axes.
    spring(object(), {isNegotiveX ? -size : size, size, size});
    for (const auto& companion : {additionObject, additionObjectSecond}) {
        if (companion) spring(*companion, glm::vec3(size));
    }
}

std::string ButtonAnimation::PulseId() const {
    // The slot keeps buttons without an id apart: slot 12 gives "ButtonAnimation 12".
    return tweenButtonId.empty() ? fmt::format("ButtonAnimation {}", id().slot) : tweenButtonId;
}

}  // namespace arkon
