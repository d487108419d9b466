/*
 * Queues finger events as they come and applies them in `beginFrame`, which then publishes a copy
 * of the fingers as `touches_`. An event that would hide a finger's beginning or end goes back
 * into the queue for the next frame.
 */
#include "engine/input/TouchScreen.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchScreen::cancelAll() {
    // Drops waiting events as well, so a press that was not yet applied never becomes a touch.
    events.clear();
    for (const Finger& finger : fingers)
        events.push_back({finger.contact, finger.touch.position, TouchPhase::Canceled});
}

void TouchScreen::beginFrame(double realTime) {
    now = realTime;
    // Must precede the events: `takeTapCount` checks only the distance and relies on old taps
    // being gone.
    std::erase_if(recentTaps, [&](const Tap& tap) { return now - tap.liftTime > kTapInterval; });
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.isOver(); });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = {};
    }

    // Emptying the queue first lets waiting events return in their old order. A press and lift fed
    // together show as Began in one frame and Ended in the next.
    for (const Event& event : std::exchange(events, {})) {
        if (!apply(event)) events.push_back(event);
    }

    touches_.clear();
    for (const Finger& finger : fingers) touches_.push_back(finger.touch);
}

/// False when the event must wait, because its finger already began or ended in this frame.
bool TouchScreen::apply(const Event& event) {
    const auto finger = std::ranges::find(fingers, event.contact, &Finger::contact);
    if (finger == fingers.end()) {
        // Moves and lifts of an unknown contact are dropped, which includes fingers that `begin`
        // ignored.
        if (event.phase == TouchPhase::Began) begin(event);
        return true;
    }
    Touch& touch = finger->touch;
    if (touch.phase == TouchPhase::Began || touch.isOver()) return false;

    const bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (ends || event.position != touch.position) touch.phase = ends ? event.phase : TouchPhase::Moved;
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    if (touch.phase == TouchPhase::Ended) rememberTap(*finger);
    return true;
}

void TouchScreen::begin(const Event& event) {
    if (!multiTouch && !fingers.empty()) return;
    int id = 0;
    while (std::ranges::any_of(fingers, [&](const Finger& other) { return other.touch.fingerId == id; })) ++id;
    const Touch touch{.fingerId = id, .position = event.position, .tapCount = takeTapCount(event.position)};
    fingers.push_back({event.contact, touch, event.position, now});
}

int TouchScreen::takeTapCount(glm::vec2 position) {
    const auto previous = std::ranges::find_if(
        recentTaps, [&](const Tap& tap) { return glm::distance(tap.position, position) <= tapRadius; });
    if (previous == recentTaps.end()) return 1;
    const int count = previous->count + 1;
    // A tap is used up by its successor. After a lift at 1.0 s with count 1, a press nearby at 1.2
    // s gets 2.
    recentTaps.erase(previous);
    return count;
}

void TouchScreen::rememberTap(const Finger& finger) {
    const Touch& touch = finger.touch;
    // A long press or a drag is not remembered, so the next tap counts from 1.
    if (now - finger.downTime > kTapInterval || glm::distance(finger.downAt, touch.position) > tapRadius) return;
    recentTaps.push_back({touch.position, now, touch.tapCount});
}

}  // namespace engine
