#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A touch is Began for exactly one frame, and Ended or Canceled for exactly one later frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;    ///< The lowest number that was free when the finger came down.
    glm::vec2 position;  ///< Screen pixels from the bottom-left corner.
    glm::vec2 delta;     ///< Movement since the last frame.
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;  ///< 2 for the second of two quick taps in one place, and so on.

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
