#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "gui/quads/Detector.h"

namespace arkon {

/// Follows the first finger, or the right mouse button, once it is inside a frame. Movements are reported with y up,
/// scaled so that crossing the frame reads as crossing the screen. It starts disabled.
class SwipeDetector : public Detector {
public:
    enum class TouchType { Mouse, Finger, None };

    /// `fr` is an area's rectangle: from its top left corner.
    explicit SwipeDetector(engine::Rect fr) : Detector(false, "SwipeDetector"), frame(fr) {}

    engine::Event<glm::vec2> OnSwipe;    ///< Every frame of a swipe, with that frame's movement.
    engine::Event<glm::vec2> OnRelease;  ///< At its end, with the movement of its last four frames.

    engine::Rect Frame() const { return frame; }
    void SetFrame(engine::Rect value) { frame = value; }
    bool IsSwiping() const { return touchType != TouchType::None; }

    float SwipeLenght() const { return swipeLengthMin; }
    void SetSwipeLenght(float value) { swipeLengthMin = value; }
    static float SpeedSwiping() { return 5; }

    void Proccess() override;
    /// The movement from sample `idx2` to sample `idx1`; 0 is the oldest and 4 the newest.
    glm::vec2 ScalingToFrame(int idx1, int idx2) const;
    /// Reports the movement of the last four frames, and forgets them.
    void ReleasePoint();
    /// Stops it for good.
    void Destroy();

private:
    static constexpr int kNewest = 4;

    void FollowMouse();
    void TryBegin(TouchType type, glm::vec2 position);
    void Step(glm::vec2 position);
    void End();

    engine::Rect frame;
    float swipeLengthMin = 5;
    TouchType touchType = TouchType::None;
    std::array<glm::vec2, kNewest + 1> lastPos;
};

}  // namespace arkon
