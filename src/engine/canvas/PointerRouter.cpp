/*
 * Follows fingers across frames and decides whether each one presses, taps or scrolls what it came
 * down on. route() drops the fingers lifted last time, then takes each touch through begin or
 * move, and through lift if it is over. A finger holds at most one pressed object and one
 * scroller; once it starts to scroll it gives up the press and can no longer tap. The queries
 * answer from the same list, so they need route() to have run for the frame.
 */
#include "engine/canvas/PointerRouter.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kTapSlop = 20;  ///< Canvas units that a finger may wander and still count as held in place.

float tapSlopPixels() {
    return kTapSlop * canvases().pixelsPerUnit();
}

std::vector<Ref<PointerListener>> listenersOn(const SceneObject& object) {
    std::vector<Ref<PointerListener>> listeners;
    for (const auto& component : object.components()) {
        auto* listener = dynamic_cast<PointerListener*>(component.get());
        if (listener && component->enabled()) listeners.emplace_back(listener);
    }
    return listeners;
}

void tell(const Ref<SceneObject>& object, void (PointerListener::*message)()) {
    if (!object) return;
    for (const Ref<PointerListener>& listener : listenersOn(*object)) {
        guarded([&] { ((*listener).*message)(); });
    }
}

Ref<ScrollView> scrollerFor(const Ref<SceneObject>& hit) {
    return hit ? hit->getInParents<ScrollView>() : nullptr;
}

bool canBeTouched(const Ref<SceneObject>& object) {
    if (!object || !object->activeInScene()) return false;
    const Ref<Canvas> canvas = object->getInParents<Canvas>();
    return canvas && canvas->enabled() && canvas->takesTouches;
}

}  // namespace

Ref<SceneObject> listenerFor(Ref<SceneObject> hit) {
    while (hit && listenersOn(*hit).empty()) hit = hit->parent();
    return hit;
}

void PointerRouter::route() {
    // Lifted fingers stay listed until the next call, so that startOf and isOverCanvas still know
    // them in the frame of the lift. Immediate buttons need that to recognise a tap.
    std::erase_if(fingers, [](const Finger& finger) { return finger.lifted; });
    for (const Touch& touch : input().touches()) {
        if (touch.phase == TouchPhase::Began) begin(touch);
        const auto finger = std::ranges::find_if(
            fingers, [&](const Finger& known) { return known.id == touch.fingerId && !known.lifted; });
        // A touch whose start wasn't seen here is ignored.
        if (finger == fingers.end()) continue;
        if (touch.phase != TouchPhase::Began) move(*finger, touch);
        if (touch.isOver()) lift(*finger, touch);
    }

    if (const glm::vec2 wheel = input().wheel(); wheel != glm::vec2(0)) {
        const Ref<ScrollView> scroller = scrollerFor(canvases().hit(input().mousePosition()));
        if (scroller) scroller->turnWheel(wheel.y - wheel.x);
    }
}

glm::vec2 PointerRouter::startOf(const Touch& touch) const {
    const auto finger = std::ranges::find(fingers, touch.fingerId, &Finger::id);
    return finger == fingers.end() ? touch.position : finger->start;
}

bool PointerRouter::isOverCanvas(int fingerId) const {
    const auto finger = std::ranges::find(fingers, fingerId, &Finger::id);
    return finger != fingers.end() && finger->under;
}

void PointerRouter::begin(const Touch& touch) {
    const Ref<SceneObject> hit = canvases().hit(touch.position);
    Finger finger{.id = touch.fingerId,
                  .start = touch.position,
                  .under = hit,
                  .pressed = listenerFor(hit),
                  .scroller = scrollerFor(hit)};
    // What one finger holds, a second can't have.
    for (const Finger& other : fingers) {
        if (other.pressed == finger.pressed) finger.pressed = nullptr;
        if (other.scroller == finger.scroller) finger.scroller = nullptr;
    }
    if (finger.scroller) {
        // Has to be asked before grab(), which zeroes the velocity. A touch that stops gliding
        // content presses nothing.
        if (finger.scroller->motion().isGliding()) finger.pressed = nullptr;
        finger.scroller->grab();
    }
    // Listed before the listeners hear of it, so that their queries already find this finger.
    fingers.push_back(finger);
    tell(finger.pressed, &PointerListener::onPointerDown);
}

void PointerRouter::move(Finger& finger, const Touch& touch) {
    finger.under = canvases().hit(touch.position);
    if (!finger.scroller) return;
    // Only movement along the scrolling direction counts; at 2 pixels per unit it takes more than
    // 40 pixels. The distance covered until then is not caught up, as drag() gets just this
    // frame's delta.
    if (!finger.scrolling &&
        std::abs(finger.scroller->scrollingPart(touch.position - finger.start)) > tapSlopPixels()) {
        finger.scrolling = true;
        // Emptying `pressed` keeps lift() from sending a second onPointerUp or a tap.
        tell(std::exchange(finger.pressed, nullptr), &PointerListener::onPointerUp);
    }
    if (finger.scrolling) finger.scroller->drag(touch.delta);
}

void PointerRouter::lift(Finger& finger, const Touch& touch) {
    finger.lifted = true;
    if (finger.scroller) finger.scroller->release();

    // A button that shrinks under a still finger has been tapped all the same.
    const bool stayed = glm::distance(touch.position, finger.start) <= tapSlopPixels();
    // Settled before onPointerUp runs, so a handler that turns off the canvas's touches doesn't
    // undo the tap. A touch that is over without having Ended gets onPointerUp alone.
    const bool tapped = touch.phase == TouchPhase::Ended && canBeTouched(finger.pressed) &&
                        (stayed || listenerFor(finger.under) == finger.pressed);
    tell(finger.pressed, &PointerListener::onPointerUp);
    if (tapped) tell(finger.pressed, &PointerListener::onTap);
}

}  // namespace engine
