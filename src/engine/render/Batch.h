#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color{1, 1, 1, 1};  ///< Straight alpha.
};

/// Triangles that are made anew for every frame and sent to the GPU together.
class Batch {
public:
    /// The corners in order round the quad.
    void quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);

    /// The quad from centre - right - up, which shows `uvMin`, to centre + right + up, which shows `uvMax`.
    void sprite(const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up, const glm::vec4& color,
                glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1});

    /// A ribbon: one edge's vertex, the other edge's, and so on in pairs along it.
    void strip(std::span<const BatchVertex> pairs);

    const std::vector<BatchVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    void clear();

private:
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
