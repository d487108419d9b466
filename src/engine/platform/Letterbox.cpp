/*
 * Fits the game's screen into a window and maps window points back onto it.
 */
#include "engine/platform/Letterbox.h"

namespace engine {

Letterbox::Letterbox(glm::ivec2 screenSize, glm::ivec2 windowSize) : screen(screenSize), window(windowSize) {
    const glm::vec2 room = glm::vec2(window) / glm::vec2(screen);
    // The smaller ratio wins: 1280x720 in 1920x1200 gives 1920x1080. At least one pixel remains,
    // so toScreen never divides by zero.
    size_ = glm::max(glm::ivec2(glm::round(glm::vec2(screen) * glm::min(room.x, room.y))), 1);
}

glm::vec2 Letterbox::toScreen(glm::vec2 windowFraction) const {
    const glm::vec2 pixel = glm::vec2(windowFraction.x, 1 - windowFraction.y) * glm::vec2(window);
    return (pixel - glm::vec2(origin())) * glm::vec2(screen) / glm::vec2(size_);
}

}  // namespace engine
