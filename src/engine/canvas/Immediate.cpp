/*
 * Turns immediate-mode calls into items on the canvas system's immediate layer, measured from the
 * bottom of the screen instead of the top; a button also looks through this frame's touches to
 * choose its plate and its answer.
 */
#include "engine/canvas/Immediate.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"

namespace engine::immediate {
namespace {

const Color kBoxPlate{0, 0, 0, 0.55f};
const Color kButtonPlate{0.2f, 0.25f, 0.35f, 0.85f};
const Color kPressedPlate{0.35f, 0.45f, 0.6f, 0.85f};

Rect fromBottom(const Rect& rect) {
    // On a screen 720 high, a rectangle at y 10 with height 40 ends up at 720 - 10 - 40 = 670.
    return {rect.x, canvases().screenSize().y - rect.y - rect.height, rect.width, rect.height};
}

}  // namespace

void label(const Rect& rect, std::string_view text, const Style& style) {
    canvases().immediateLayer().add({.area = fromBottom(rect), .text = std::string(text), .style = style});
}

void box(const Rect& rect, std::string_view text) {
    canvases().immediateLayer().add({.area = fromBottom(rect), .text = std::string(text), .plate = kBoxPlate});
}

bool button(const Rect& rect, std::string_view text) {
    const Rect area = fromBottom(rect);
    bool pressed = false;
    bool tapped = false;
    for (const Touch& touch : input().touches()) {
        // A finger that slid in from outside doesn't count, nor does one that has slid off.
        if (!area.contains(touch.position) || !area.contains(canvases().pointers().startOf(touch))) continue;
        pressed = true;
        tapped = tapped || touch.phase == TouchPhase::Ended;
    }
    canvases().immediateLayer().add(
        {.area = area, .text = std::string(text), .plate = pressed ? kPressedPlate : kButtonPlate});
    return tapped;
}

}  // namespace engine::immediate
