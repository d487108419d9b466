/*
 * Turns the point list into world-space ribbon points with blended width and colour, then leaves
 * the camera-facing geometry to appendRibbon, which draws nothing for fewer than two points.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/particles/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace engine {

LineRenderer::LineRenderer(std::shared_ptr<Material> material, float width) : startWidth(width), endWidth(width) {
    setMaterial(std::move(material));
}

void LineRenderer::append(Batch& batch, const View& view) {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (const glm::vec3& point : points) {
        // The ribbon's size before the push is this point's index: three points get t = 0, 0.5 and
        // 1.
        const float t = inverseLerp(0, points.size() - 1, ribbon.size());
        ribbon.push_back({worldSpace ? point : object().toWorld(point), lerp(startWidth, endWidth, t),
                          lerp(startColor, endColor, t)});
    }
    appendRibbon(batch, view, ribbon);
}

}  // namespace engine
