/*
 * Builds clips, whose motions are functions from phase to pose. `keyed` packs keys into a function
 * that calls `sample`, which finds the two keys round a phase and blends their poses by the later
 * key's ease. `once` and `loop` add a name, a length and the looping flag.
 */
#include "kit/model/Clip.h"

#include <algorithm>

namespace art::model {
namespace {

/// How fast the pose changes at a key, per unit of phase. It only flows through keys between smooth stretches.
Pose slopeAt(const std::vector<Key>& keys, size_t index) {
    // With no slope at the outer keys, a smooth clip starts and ends at rest.
    if (index == 0 || index + 1 == keys.size()) return {};
    const Key& before = keys[index - 1];
    const Key& after = keys[index + 1];
    // A key's own ease rules the stretch before it and the next key's ease the one after, so both
    // must be smooth.
    if (keys[index].ease != Ease::Smooth || after.ease != Ease::Smooth) return {};
    return (after.pose - before.pose) * (1 / (after.phase - before.phase));
}

Pose sample(const std::vector<Key>& keys, float phase) {
    // Needs at least two keys in rising phase. A phase outside them gives the first or last pose.
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].phase < phase) ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.phase - from.phase;
    const float t = std::clamp((phase - from.phase) / span, 0.f, 1.f);
    const auto toward = [&](float share) { return from.pose + (to.pose - from.pose) * share; };
    // Halfway through a stretch, `Strike` has covered a quarter of the way and `Settle` three
    // quarters.
    switch (to.ease) {
        case Ease::Steady: return toward(t);
        case Ease::Strike: return toward(t * t);
        case Ease::Settle: return toward(t * (2 - t));
        case Ease::Smooth: break;
    }
    // A cubic Hermite curve. Slopes are per unit of phase, so `span` converts them to units of t;
    // their terms vanish at t = 0 and t = 1, so each key's pose is met exactly.
    return toward(t * t * (3 - 2 * t)) + slopeAt(keys, next - 1) * (span * t * (1 - t) * (1 - t)) +
           slopeAt(keys, next) * (span * t * t * (t - 1));
}

}  // namespace

Clip Clip::plus(const Motion& extra) const {
    // The function holds copies of both motions, so it can outlive this clip.
    return {name, seconds, loops, [base = motion, extra](float phase) { return base(phase) + extra(phase); }};
}

Clip Clip::named(const std::string& newName) const {
    return {newName, seconds, loops, motion};
}

Motion keyed(std::vector<Key> keys) {
    return [keys = std::move(keys)](float phase) { return sample(keys, phase); };
}

Clip once(const std::string& name, float seconds, const Motion& motion) {
    return {name, seconds, false, motion};
}

Clip once(const std::string& name, float seconds, std::vector<Key> keys) {
    return once(name, seconds, keyed(std::move(keys)));
}

Clip loop(const std::string& name, float seconds, const Motion& motion) {
    return {name, seconds, true, motion};
}

Clip loop(const std::string& name, float seconds, std::vector<Key> keys) {
    // `sample` ignores the first key's ease, so it takes effect only through this copy, on the
    // stretch back to the start. The given keys should therefore end before phase 1.
    keys.push_back({1, keys.front().pose, keys.front().ease});
    return loop(name, seconds, keyed(std::move(keys)));
}

}  // namespace art::model
