#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Where the game's screen lies in a window: centred, as large as fits, in its own proportions.
class Letterbox {
public:
    Letterbox(glm::ivec2 screenSize, glm::ivec2 windowSize);

    /// The picture's bottom-left corner, in window pixels from the window's bottom-left corner.
    glm::ivec2 origin() const { return (window - size_) / 2; }
    glm::ivec2 size() const { return size_; }

    /// Turns a point given as fractions of the window, from its top-left corner, into screen pixels from the
    /// bottom-left corner. A point in the black bars lies outside the screen.
    glm::vec2 toScreen(glm::vec2 windowFraction) const;
    /// The same for the middle of a window pixel.
    glm::vec2 pixelToScreen(glm::ivec2 pixel) const { return toScreen((glm::vec2(pixel) + 0.5f) / glm::vec2(window)); }

private:
    glm::ivec2 screen;
    glm::ivec2 window;
    glm::ivec2 size_;
};

}  // namespace engine
