/*
 * Builds triangle meshes and measures them once, as they never change afterwards. Both factories
 * fill a vertex list and an index list and hand them to the constructor, which works out the
 * extent and the joint count.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Mesh> Mesh::quad(glm::vec2 size, const QuadUvs& uvs) {
    // Seen from +z, the picture's left is +x.
    const std::array<glm::vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::vector<MeshVertex> vertices;
    vertices.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners run from -1 to 1, hence the half: a size of 4 by 2 puts the first at (2, 1, 0).
        vertices.push_back({.position = {corners[i] * size * 0.5f, 0}, .normal = {0, 0, 1}, .uv = uvs[i]});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

std::shared_ptr<const Mesh> Mesh::floor(glm::vec2 size, int cells) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto perRow = static_cast<std::uint32_t>(cells + 1);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const auto at = static_cast<std::uint32_t>(vertices.size());
            const glm::vec2 uv = glm::vec2(column, row) / static_cast<float>(cells);
            const glm::vec2 place = (uv - 0.5f) * size;
            vertices.push_back({.position = {place.x, 0, place.y}, .uv = uv});
            if (row == cells || column == cells) continue;
            // With one cell perRow is 2, so vertex 0 gives 0, 2, 3 and 0, 3, 1, both wound to face
            // up like the default normal.
            indices.insert(indices.end(), {at, at + perRow, at + perRow + 1, at, at + perRow + 1, at + 1});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Weights come largest first, so the count stops at the first that isn't positive: {0.5, 0.3,
    // 0.2, 0} gives 3. It never falls between vertices, which leaves the maximum.
    for (const MeshVertex& vertex : vertices_) {
        extent_.include(vertex.position);
        while (influences_ < glm::vec4::length() && vertex.weights[influences_] > 0) ++influences_;
    }
}

}  // namespace engine
