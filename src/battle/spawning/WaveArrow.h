#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Texture;
}

namespace arkon {

/// A wave's warning: an animated arrow that wanders up and down one edge of the screen, below the HUD's bar.
class WaveArrow {
public:
    enum class Edge { Left, Right };

    std::vector<std::shared_ptr<engine::Texture>> arrowTexRight;  ///< The frames, pointing right.
    float framesPreSec = 10;
    float arrowStep = 0.1f;  ///< The longest move, as a share of the screen's height.
    float changeSpeed = 2;   ///< How quickly it takes up a new course, per second.

    /// At a random height.
    void Appear(Edge at);
    void NextFrame();
    /// Sets a course for the next `seconds`.
    void Steer(float seconds);
    void Drift(float seconds);
    void Draw(std::string_view caption) const;

    /// The top-left corner, in pixels from the bottom left of the screen.
    glm::vec2 Corner() const;

private:
    float LowestY() const;

    Edge edge = Edge::Left;
    // Pixels, with y from the top.
    glm::vec2 size;
    glm::vec2 position;
    // Pixels per second, upward.
    float arrowSpeed = 1;
    float newArrowSpeed = 0;
    std::size_t arrowBackIdx = 0;
};

}  // namespace arkon
