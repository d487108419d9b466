#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// Turns a driver's finger events into each frame's touches. A finger that is quicker than a frame loses nothing:
/// its later events wait for the next frames.
class TouchScreen {
public:
    /// A driver's own name for a finger, any number that is unique while the finger is down.
    using Contact = std::int64_t;

    /// Taps add up when the next comes this soon after the last lifted, and the last was held no longer. Seconds.
    static constexpr double kTapInterval = 0.3;

    /// `radius`: how many pixels apart taps may be and still add up.
    explicit TouchScreen(float radius) : tapRadius(radius) {}

    void press(Contact contact, glm::vec2 position) { events.push_back({contact, position, TouchPhase::Began}); }
    void move(Contact contact, glm::vec2 position) { events.push_back({contact, position, TouchPhase::Moved}); }
    void lift(Contact contact, glm::vec2 position) { events.push_back({contact, position, TouchPhase::Ended}); }
    /// The application lost the screen: the fingers that are down are cancelled in the next frame.
    void cancelAll();

    /// When off, a finger that comes down beside another is ignored.
    void setMultiTouch(bool on) { multiTouch = on; }

    void beginFrame(double realTime);
    std::span<const Touch> touches() const { return touches_; }

private:
    struct Event {
        Contact contact;
        glm::vec2 position;
        TouchPhase phase;
    };
    struct Finger {
        Contact contact;
        Touch touch;
        glm::vec2 downAt;
        double downTime;
    };
    struct Tap {
        glm::vec2 position;
        double liftTime;
        int count;
    };

    bool apply(const Event& event);
    void begin(const Event& event);
    int takeTapCount(glm::vec2 position);
    void rememberTap(const Finger& finger);

    float tapRadius;
    bool multiTouch = true;
    double now = 0;
    std::vector<Event> events;
    std::vector<Finger> fingers;
    std::vector<Tap> recentTaps;
    std::vector<Touch> touches_;
};

}  // namespace engine
