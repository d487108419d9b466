#pragma once

#include <limits>

#include <glm/glm.hpp>

namespace engine {

/// The smallest box along the axes that holds some points. It starts with none.
struct Extent {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    void include(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return min.x <= max.x ? max - min : glm::vec3(0); }
    float radius() const { return glm::length(size()) * 0.5f; }
};

}  // namespace engine
