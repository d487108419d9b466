/*
 * Derives a device with another screen size and reads such sizes from text.
 */
#include "engine/platform/Device.h"

#include "engine/platform/NumberText.h"

namespace engine {

Device Device::resized(glm::ivec2 pixels) const {
    Device other = *this;
    other.width = pixels.x;
    other.height = pixels.y;
    // size() is still the old size here. Going from 1280x720 to 1920x1080 makes the diagonal 1.5
    // times as long, so 294 dpi becomes 441.
    other.dpi *= glm::length(glm::vec2(pixels)) / glm::length(glm::vec2(size()));
    return other;
}

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    constexpr int kShortestSide = 200;
    constexpr int kLongestSide = 8192;
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that isn't a whole number becomes 0, which the range check then refuses.
    const glm::ivec2 size(parseExactly<int>(text.substr(0, cross)).value_or(0),
                          parseExactly<int>(text.substr(cross + 1)).value_or(0));
    return size == glm::clamp(size, kShortestSide, kLongestSide) ? std::optional(size) : std::nullopt;
}

}  // namespace engine
