/*
 * Gathers what drivers feed into `next`, which `beginFrame` turns into the snapshot that the
 * getters read.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

/// As a share of the screen's shorter side.
constexpr float kTapRadius = 0.05f;

}  // namespace

Input::Input(glm::ivec2 screenSize) : screen(kTapRadius * static_cast<float>(glm::min(screenSize.x, screenSize.y))) {}

void Input::feedKey(Key key, bool down) {
    const size_t bit = index(key);
    if (down) next.typed.set(bit);
    // A key repeat is typed again but not pressed again, because `held` is already set.
    if (down != next.held[bit]) (down ? next.pressed : next.released).set(bit);
    next.held[bit] = down;
}

void Input::feedText(std::string_view text) {
    if (textEntry_) next.text += text;
}

void Input::releaseAll() {
    screen.cancelAll();
    next.released |= next.held;
    next.held.reset();
}

void Input::beginFrame(double realTime) {
    screen.beginFrame(realTime);
    frame = next;
    // Lasting state carries over; presses, releases, wheel notches and text start empty, so they
    // show for one frame.
    next = {.held = frame.held, .mouse = frame.mouse, .acceleration = frame.acceleration};
}

}  // namespace engine
