/*
 * Moves a force field between closed and open in two layers. ForceFieldParent steps a value
 * towards its goal at fixed intervals, and ForceFieldView glides after that value each frame and
 * turns it into a scale.
 */
#include "specials/items/ForceFieldParent.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace arkon {

namespace {
// Seconds
constexpr float kOpeningStep = 0.05f;
constexpr float kClosingStep = 0.1f;
constexpr float kGlideTime = 0.08f;

constexpr float kFlattest = 0.01f;
constexpr float kNarrowest = 0.3f;
}  // namespace

void ForceFieldView::onEnable() {
    shown = wanted;
    Show();
}

void ForceFieldView::onUpdate() {
    // A frame of 0.016 seconds covers 0.016 / 0.08, a fifth of the gap that is left.
    shown = engine::lerp(shown, wanted, engine::frameTime() / kGlideTime);
    Show();
}

void ForceFieldView::Show() {
    const float share = engine::inverseLerp(kClosed, kOpen, shown);
    const float width = engine::lerp(kNarrowest, 1.0f, engine::eased(engine::Ease::OutQuart, share));
    // OutBack swells past full height before it settles; the lower bound keeps the dome from going
    // quite flat.
    object().setLocalScale({width, std::max(engine::eased(engine::Ease::OutBack, share), kFlattest), width});
}

void ForceFieldParent::ShowShield() {
    shieldVal = ForceFieldView::kClosed;
    // Set before activation, because onEnable jumps straight to the wanted value.
    shieldObject->SetOpenValue(shieldVal);
    shieldObject->object().setActive(true);
    stopRoutines();
    startRoutine(StepTo(ForceFieldView::kOpen, kOpeningStep));
}

void ForceFieldParent::HideShield() {
    // An opening still under way must stop, or two routines would pull shieldVal in opposite
    // directions. Closing goes on from the value reached.
    stopRoutines();
    startRoutine(StepTo(ForceFieldView::kClosed, kClosingStep));
}

engine::Routine ForceFieldParent::StepTo(float goal, float interval) {
    // The exact comparison relies on moveTowards landing on the goal. From -1 to 1 by 0.1 takes
    // about 20 steps, so roughly 1 second to open and 2 to close.
    while (shieldVal != goal) {
        co_await engine::seconds(interval);
        shieldVal = engine::moveTowards(shieldVal, goal, updateSpeed);
        shieldObject->SetOpenValue(shieldVal);
    }
    shieldObject->object().setActive(goal != ForceFieldView::kClosed);
}

}  // namespace arkon
