#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/BatchRenderer.h"

namespace engine {

/// A band through a list of points that always faces the camera: a bolt, a beam. Its texture runs once from end to end.
class LineRenderer : public BatchRenderer {
public:
    explicit LineRenderer(std::shared_ptr<Material> material = nullptr, float width = 1);

    /// In the object's frame, or in the world's with `worldSpace`. Starts as two points at the origin.
    std::vector<glm::vec3> points = std::vector<glm::vec3>(2);
    bool worldSpace = false;
    float startWidth = 1;  ///< World units, whatever the object's scale.
    float endWidth = 1;
    Color startColor{1};
    Color endColor{1};

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color color) { startColor = endColor = color; }

    void append(Batch& batch, const View& view) override;
};

}  // namespace engine
