#pragma once

#include <bitset>
#include <string>

#include "engine/input/TouchScreen.h"

namespace engine {

/// Mouse buttons and keys. A window turns the left button into a finger, so it never reports LeftMouse.
enum class Key {
    LeftMouse,
    RightMouse,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Backspace,
    Delete,
    Enter,
    Escape,
    Left,
    Right,
    Home,
    End,
    Count
};

/// What the player does, as a snapshot that holds for a whole frame. Positions are screen pixels from the
/// bottom-left corner.
class Input {
public:
    explicit Input(glm::ivec2 screenSize);

    /// Oldest finger first.
    std::span<const Touch> touches() const { return screen.touches(); }
    void setMultiTouch(bool on) { screen.setMultiTouch(on); }

    glm::vec2 mousePosition() const { return frame.mouse; }
    /// Notches turned in this frame; positive is away from the player and to the right.
    glm::vec2 wheel() const { return frame.wheel; }

    bool held(Key key) const { return frame.held[index(key)]; }
    bool pressed(Key key) const { return frame.pressed[index(key)]; }    ///< Went down in this frame.
    bool released(Key key) const { return frame.released[index(key)]; }  ///< Went up in this frame.
    bool typed(Key key) const { return frame.typed[index(key)]; }        ///< Went down or repeated in this frame.

    /// Text arrives, and an on-screen keyboard shows, only between setTextEntry(true) and setTextEntry(false).
    void setTextEntry(bool on) { textEntry_ = on; }
    bool textEntry() const { return textEntry_; }
    /// The UTF-8 text typed in this frame.
    const std::string& typedText() const { return frame.text; }

    /// In g, along the screen's axes: x right, y up, z out of the screen. A device lying flat reads (0, 0, -1).
    glm::vec3 acceleration() const { return frame.acceleration; }

    /// One short buzz of the device or of a connected controller.
    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }

    // For drivers. What they feed shows from the next frame on.
    TouchScreen& fingers() { return screen; }
    void feedKey(Key key, bool down);
    void feedMouse(glm::vec2 position) { next.mouse = position; }
    void feedWheel(glm::vec2 notches) { next.wheel += notches; }
    void feedText(std::string_view text);
    void feedAcceleration(glm::vec3 acceleration) { next.acceleration = acceleration; }
    /// Cancels every finger and lets go of every key.
    void releaseAll();

    void beginFrame(double realTime);

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;
    struct State {
        Keys held, pressed, released, typed;
        glm::vec2 mouse;
        glm::vec2 wheel;
        std::string text;
        glm::vec3 acceleration{0, 0, -1};
    };

    static size_t index(Key key) { return static_cast<size_t>(key); }

    TouchScreen screen;
    State frame;
    State next;
    bool textEntry_ = false;
    int vibrations_ = 0;
};

/// The running engine's input.
Input& input();

}  // namespace engine
