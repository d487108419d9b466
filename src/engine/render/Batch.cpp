/*
 * Appends quads, sprites and ribbons to one vertex list and one index list, three indices to a
 * triangle. Indices count from the start of the whole list, so shapes from several callers can
 * share it.
 */
#include "engine/render/Batch.h"

namespace engine {

void Batch::quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batch::sprite(const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up, const glm::vec4& color,
                   glm::vec2 uvMin, glm::vec2 uvMax) {
    quad({centre - right - up, uvMin, color}, {centre - right + up, {uvMin.x, uvMax.y}, color},
         {centre + right + up, uvMax, color}, {centre + right - up, {uvMax.x, uvMin.y}, color});
}

void Batch::strip(std::span<const BatchVertex> pairs) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), pairs.begin(), pairs.end());
    // Four vertices added from 10 on give one quad, at = 10, since 12 + 3 lies past the end. An
    // odd last vertex is stored but gets no triangle.
    for (std::uint32_t at = first; at + 3 < vertices_.size(); at += 2) {
        indices_.insert(indices_.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
}

void Batch::clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
