/*
 * Keeps the running tweens and moves each one on once a frame. Tweener::advance picks the tweens
 * that aren't held, steps them, and only then sweeps out the ended ones, so raw pointers stay good
 * while callbacks run. Ending a tween only sets hasEnded; completing releases its followers, and
 * killing takes them with it.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace engine {

void TweenState::advance(float seconds) {
    elapsed += seconds;
    const double running = elapsed - delay;
    if (running < 0) return;

    const double passesDone = duration > 0 ? running / duration : 0;
    const bool isOver = duration <= 0 || (passes != kForever && passesDone >= passes);
    // With duration 2, delay 1 and 3 passes, 6 seconds elapsed give running 5 and passesDone 2.5,
    // hence pass 2 at time 0.5. Once over, the pass is pinned to the last one at time 1, however
    // late the frame comes. A duration of zero is over at its first step, even when looping for
    // ever.
    const double pass = isOver ? std::max(passes - 1, 0) : std::floor(passesDone);
    guarded([&] {
        // Created on the first step after the delay, which is when the start value is read.
        if (!step) step = begin();
        step(progressAt(pass, isOver ? 1 : static_cast<float>(passesDone - pass)));
    });
    // The step itself may have killed this tween, and then it must not complete as well. The time
    // left over goes to the followers: running 6.25 after 3 passes of 2 seconds leaves 0.25.
    if (isOver && !hasEnded) complete(static_cast<float>(running - (pass + 1) * duration));
}

float TweenState::progressAt(double pass, float time) const {
    if (loop == Loop::Accumulate) return static_cast<float>(pass) + eased(ease, time);
    // Odd passes run time backwards, so an even number of passes ends at progress 0, where the
    // tween began.
    const bool isBackward = loop == Loop::BackAndForth && std::fmod(pass, 2) == 1;
    return eased(ease, isBackward ? 1 - time : time);
}

void TweenState::complete(float spareSeconds) {
    // Set before the callbacks, so that a kill from one of them does nothing. The list is moved
    // out first, so a callback can't change it while it is being walked.
    hasEnded = true;
    for (const auto& callback : std::exchange(onComplete, {})) guarded(callback);
    for (const auto& follower : followers) {
        if (const auto next = follower.lock()) {
            next->isHeld = false;
            next->elapsed = spareSeconds;
        }
    }
}

void TweenState::kill() {
    if (std::exchange(hasEnded, true)) return;
    if (owner) {
        for (const auto& callback : std::exchange(onKill, {})) guarded(callback);
    }
    for (const auto& follower : followers) {
        if (const auto next = follower.lock()) next->kill();
    }
}

void Tweener::advance() {
    // Chosen beforehand, so that a follower isn't given the frame that its leader has just used up.
    std::vector<TweenState*> due;
    for (const auto& tween : tweens) {
        if (!tween->isHeld) due.push_back(tween.get());
    }
    for (TweenState* tween : due) {
        const float seconds = tween->isUnscaled ? realFrameTime() : frameTime();
        // Done even when no time passes, so tweens of a lost owner go during a pause too.
        if (!tween->owner) tween->kill();
        if (!tween->hasEnded && seconds > 0) tween->advance(seconds);
    }
    sweep();
}

std::shared_ptr<TweenState> Tweener::start(const Entity& owner, float seconds, std::function<TweenStep()> begin) {
    auto tween = std::make_shared<TweenState>();
    tween->owner = owner;
    tween->begin = std::move(begin);
    tween->duration = seconds;
    tween->isUnscaled = isUnscaledByDefault;
    byOwnerSlot[owner.id().slot].push_back(tween.get());
    return tweens.emplace_back(std::move(tween));
}

void Tweener::killAllOf(const Entity& owner) {
    const auto found = byOwnerSlot.find(owner.id().slot);
    if (found == byOwnerSlot.end()) return;
    // Walks a copy, since a kill callback may start another tween for this owner and grow the
    // list. The full id is compared because the list is shared by all owners that had this slot.
    for (TweenState* tween : std::vector(found->second)) {
        if (tween->owner.id() == owner.id()) tween->kill();
    }
}

void Tweener::killAllWithId(std::string_view id) {
    // Unnamed tweens have an empty id, so an empty name would kill every one of them.
    if (id.empty()) return;
    for (const auto& tween : std::vector(tweens)) {  // A copy: a kill callback may start a tween.
        if (tween->id == id) tween->kill();
    }
}

void Tweener::sweep() {
    std::erase_if(tweens, [this](const auto& tween) {
        if (!tween->hasEnded) return false;
        const auto siblings = byOwnerSlot.find(tween->owner.id().slot);
        // Must go before the tween is freed, or the slot's list would keep a dangling pointer.
        std::erase(siblings->second, tween.get());
        if (siblings->second.empty()) byOwnerSlot.erase(siblings);
        return true;
    });
}

}  // namespace engine
