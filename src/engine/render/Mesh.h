#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Extent.h"

namespace engine {

inline constexpr int kMaxJoints = 24;

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal{0, 1, 0};
    float glow = 0;  ///< 0 takes the light; 1 shines by itself and blooms.
    glm::vec4 color{1, 1, 1, 1};
    glm::vec2 uv;
    glm::u8vec4 joints;
    glm::vec4 weights{1, 0, 0, 0};  ///< Largest first.
};

/// Triangles that never change, wound so that cross(b - a, c - a) points outward.
class Mesh {
public:
    /// Texture coordinates of a quad's top left, top right, bottom right and bottom left corners.
    using QuadUvs = std::array<glm::vec2, 4>;

    /// A rectangle round the origin in the x-y plane. It faces +z, and its picture reads right from there.
    static std::shared_ptr<const Mesh> quad(glm::vec2 size, const QuadUvs& uvs = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}});

    /// A level rectangle round the origin, facing up, with the top of its picture towards +z.
    /// Light is worked out per vertex, so a floor that lamps fall on needs `cells` to a side.
    static std::shared_ptr<const Mesh> floor(glm::vec2 size, int cells = 1);

    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Extent& extent() const { return extent_; }
    /// The most joints that any one vertex follows.
    int influences() const { return influences_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Extent extent_;
    int influences_ = 1;
};

}  // namespace engine
