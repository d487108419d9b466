#include "engine/particles/Ribbon.h"

#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/View.h"

namespace engine {
namespace {

/// The way the ribbon runs at a point, judged over about its own width: a wide band on a finely jagged line would
/// otherwise fold over itself at every corner.
glm::vec3 courseAt(std::span<const RibbonPoint> points, std::size_t index) {
    const RibbonPoint& here = points[index];
    const auto isNear = [&](std::size_t other) {
        return other == index || glm::distance(points[other].position, here.position) < here.width;
    };
    std::size_t behind = index;
    std::size_t ahead = index;
    while (behind > 0 && isNear(behind)) --behind;
    while (ahead + 1 < points.size() && isNear(ahead)) ++ahead;
    return points[ahead].position - points[behind].position;
}

}  // namespace

void appendRibbon(Batch& batch, const View& view, std::span<const RibbonPoint> points) {
    if (points.size() < 2) return;
    std::vector<BatchVertex> edges;
    edges.reserve(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const glm::vec3 toViewer = view.towardsViewer(point.position);
        const glm::vec3 side = directionOf(glm::cross(courseAt(points, i), toViewer)) * point.width / 2.f;
        // Drawn at the front of the tube that it stands for, so the ground doesn't slice it.
        const glm::vec3 middle = point.position + toViewer * point.width / 2.f;
        const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        edges.push_back({middle - side, {along, 0}, point.color});
        edges.push_back({middle + side, {along, 1}, point.color});
    }
    batch.strip(edges);
}

}  // namespace engine
