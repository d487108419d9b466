/*
 * Plays tracks, spans and signals against the one clock in `run`. play() resets the run and joins
 * the list of playing timelines; advance() adds the frame's time, shows that moment and then calls
 * the signals that are due. Reaching the duration ends in stop(), which leaves the list and hides
 * the spans' objects.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

void Timeline::addTrack(Binding<float> setter, Keyframes<float> values) {
    duration_ = std::max(duration_, values.endTime());
    tracks.push_back({std::move(setter), std::move(values)});
}

void Timeline::addScaleTrack(SceneObject& target, Keyframes<float> scales) {
    addTrack({target, [](SceneObject& object, float scale) { object.setLocalScale(scale); }}, std::move(scales));
}

void Timeline::addSpan(SceneObject& target, float from, float to) {
    duration_ = std::max(duration_, to);
    spans.push_back({target, from, to});
}

void Timeline::addSignal(float time, Binding<> call) {
    duration_ = std::max(duration_, time);
    // Goes after signals of the same time, so those are called in the order they were added.
    signals.insert(std::ranges::upper_bound(signals, time, {}, &Signal::time), {time, std::move(call)});
}

void Timeline::play() {
    if (!isRunning()) return;
    run = {.playing = true};
    playingTimelines().add(*this);
    showPresent();
}

void Timeline::stop() {
    if (!run->playing) return;
    run->playing = false;
    playingTimelines().remove(*this);
    for (const Span& span : spans) {
        if (span.target) span.target->setActive(false);
    }
}

void Timeline::advance() {
    const float now = std::min(run->time + (realTime ? realFrameTime() : frameTime()), duration_);
    run->time = now;
    showPresent();

    // A signal that restarts the timeline puts its time back.
    const auto undisturbed = [&] { return run->playing && run->time == now; };
    while (undisturbed() && run->nextSignal < signals.size() && signals[run->nextSignal].time <= now) {
        // The index moves on before the call: a signal that restarts the run sets it to 0, and it
        // must stay there.
        signals[run->nextSignal++].call();
    }
    if (undisturbed() && now >= duration_) stop();
}

void Timeline::showPresent() {
    for (const Track& track : tracks) track.setter(track.values.easedAt(run->time));
    for (const Span& span : spans) {
        // Asks about the target, not the span, since an object may have several. With spans 0 to 1
        // and 2 to 3, it is active at 2.5 although the first is over.
        const bool shown = std::ranges::any_of(spans, [&](const Span& other) {
            return other.target == span.target && other.from <= run->time && run->time < other.to;
        });
        if (span.target) span.target->setActive(shown && run->playing);
    }
}

}  // namespace engine
