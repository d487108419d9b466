#pragma once

namespace engine {

/// The motion of scrolled content along one axis: it follows the finger, glides on when let go, resists being
/// pulled past its ends and springs back. Lengths are in canvas units, times in real seconds.
class ScrollMotion {
public:
    /// How far the content has moved from its start; outside 0..range while it is pulled past an end.
    float offset() const { return offset_; }
    float range() const { return range_; }
    /// Whether it moves fast enough that a touch is meant to stop it rather than to tap something.
    bool isGliding() const;

    void setRange(float range) { range_ = range; }
    void jumpTo(float offset);

    void grab();
    void drag(float distance);
    void release() { held = false; }

    void step(float seconds);

private:
    float overshoot() const;

    float offset_ = 0;
    float range_ = 0;
    float velocity = 0;
    float draggedSinceStep = 0;
    bool held = false;
};

}  // namespace engine
