/*
 * Hands a mesh to the draw list with the matrices that place it: the object's own for a rigid
 * mesh, one for each joint for a skinned one. Without a mesh nothing is submitted.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> shape, std::shared_ptr<Material> shared)
    : mesh(std::move(shape)) {
    setMaterial(std::move(shared));
}

Extent MeshRenderer::worldExtent() const {
    Extent extent;
    if (!mesh) return extent;
    for (const MeshVertex& vertex : mesh->vertices()) extent.include(worldPositionOf(vertex));
    return extent;
}

glm::vec3 MeshRenderer::worldPositionOf(const MeshVertex& vertex) const {
    return object().toWorld(vertex.position);
}

void MeshRenderer::submit(DrawList& list) {
    if (mesh) list.addMesh(*this, mesh, std::span(&object().worldMatrix(), 1), false);
}

// Takes a point from the mesh's space to the joint's and on to the world, so the object's own pose
// counts only where the joint is null. For a joint that is set, inverseBinds must have an entry at
// the same index.
glm::mat4 SkinnedRenderer::placementBy(std::size_t joint) const {
    if (!joints[joint]) return object().worldMatrix();
    return joints[joint]->worldMatrix() * (*inverseBinds)[joint];
}

glm::vec3 SkinnedRenderer::worldPositionOf(const MeshVertex& vertex) const {
    glm::vec4 sum;
    for (int i = 0; i < mesh->influences(); ++i) {
        sum += placementBy(vertex.joints[i]) * glm::vec4(vertex.position, 1) * vertex.weights[i];
    }
    return sum;
}

void SkinnedRenderer::submit(DrawList& list) {
    if (!mesh) return;
    std::array<glm::mat4, kMaxJoints> placements;
    // Joints past kMaxJoints are left out, as the array has no room for them. The span below views
    // this local array, so it is valid only until submit returns.
    const std::size_t count = std::min(joints.size(), placements.size());
    for (std::size_t i = 0; i < count; ++i) placements[i] = placementBy(i);
    list.addMesh(*this, mesh, std::span(placements).first(count), true);
}

}  // namespace engine
