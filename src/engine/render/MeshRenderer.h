#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> shape, std::shared_ptr<Material> shared);

    std::shared_ptr<const Mesh> mesh;

    /// The box round the mesh as it now stands in the world. It visits every vertex: not for every frame.
    Extent worldExtent() const;

    void submit(DrawList& list) override;

protected:
    virtual glm::vec3 worldPositionOf(const MeshVertex& vertex) const;
};

/// Draws a mesh bent by joints, which are ordinary objects: a clip player or a rag doll's bodies may move them.
class SkinnedRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::vector<Ref<SceneObject>> joints;  ///< At most kMaxJoints.
    /// For each joint, from the mesh's space to the joint's own as they stood when the mesh was made.
    std::shared_ptr<const std::vector<glm::mat4>> inverseBinds;

    void submit(DrawList& list) override;

private:
    glm::vec3 worldPositionOf(const MeshVertex& vertex) const override;
    glm::mat4 placementBy(std::size_t joint) const;
};

}  // namespace engine
