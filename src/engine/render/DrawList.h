#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/View.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;

/// What one camera draws in one frame, culled, sorted and merged. It holds until the scene next changes.
class DrawList {
public:
    /// A mesh with its run of `placementRows`, or without a mesh a run of `batchIndices`.
    struct Draw {
        const Material* material = nullptr;
        std::shared_ptr<const Mesh> mesh;
        std::size_t first = 0;
        std::size_t count = 0;
        float depth = 0;
        bool skinned = false;
        bool mirrored = false;
    };

    /// Opaque surfaces come first, near to far so that hidden pixels are skipped; then blended ones, far to near.
    void gather(const Camera& camera);

    const View& view() const { return view_; }
    const std::vector<Draw>& draws() const { return draws_; }
    /// Three rows for each matrix.
    const std::vector<glm::vec4>& placementRows() const { return rows; }
    const std::vector<BatchVertex>& batchVertices() const { return batch_.vertices(); }
    const std::vector<std::uint32_t>& batchIndices() const { return sortedIndices; }

    // For renderers

    /// `placements` take the mesh to the world: one for each joint when it is skinned, else just one.
    void addMesh(const Renderer& renderer, const std::shared_ptr<const Mesh>& mesh,
                 std::span<const glm::mat4> placements, bool skinned);
    Batch& batch() { return batch_; }
    /// Draws what was put in the batch from `firstIndex` on.
    void addBatched(const Renderer& renderer, std::size_t firstIndex, const glm::vec3& sortPoint);

private:
    /// `farDepth` places opaque surfaces, so that a wide ground comes after what stands on it.
    void addForEachMaterial(const Renderer& renderer, Draw draw, float farDepth);
    void mergeBatched();

    View view_;
    std::vector<Draw> draws_;
    std::vector<glm::vec4> rows;
    Batch batch_;
    std::vector<std::uint32_t> sortedIndices;
};

}  // namespace engine
