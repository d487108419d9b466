/*
 * Finds the nearest triangle along a ray with a tree of boxes. The constructor copies the
 * triangles, and divide() reorders that copy while it halves it, so that a box covers one unbroken
 * run. Boxes are listed parent first, which lets cast() walk the tree in a single loop without a
 * stack. Hits point into the scene's own triangles and are valid only as long as it lives.
 */
#include "kit/model/RayScene.h"

#include <algorithm>

namespace art::model {
namespace {

constexpr int kLeafSize = 4;

std::optional<RayScene::Hit> intersect(const Triangle& triangle, vec3 origin, vec3 direction) {
    const vec3 first = triangle[1].position - triangle[0].position;
    const vec3 second = triangle[2].position - triangle[0].position;
    const vec3 across = glm::cross(direction, second);
    const float facing = glm::dot(first, across);
    // Positive when the ray meets the side from which the corners run anticlockwise. This drops
    // faces seen from behind as well as parallel ones, which would divide by about zero.
    if (facing < 1e-8f) return std::nullopt;
    const vec3 offset = origin - triangle[0].position;
    const float u = glm::dot(offset, across) / facing;
    if (u < 0 || u > 1) return std::nullopt;
    const vec3 up = glm::cross(offset, first);
    const float v = glm::dot(direction, up) / facing;
    const float distance = glm::dot(second, up) / facing;
    if (v < 0 || u + v > 1 || distance < 0) return std::nullopt;
    return RayScene::Hit{distance, &triangle, {1 - u - v, u, v}};
}

}  // namespace

RayScene::RayScene(const Shape& shape) : triangles(shape.triangles()) {
    if (!triangles.empty()) divide(0, static_cast<int>(triangles.size()));
}

void RayScene::divide(int first, int count) {
    const auto begin = triangles.begin() + first;
    vec3 low = begin->front().position;
    vec3 high = low;
    for (auto triangle = begin; triangle != begin + count; ++triangle) {
        for (const Corner& corner : *triangle) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    // Kept as an index because the recursion grows the list and may move it, leaving a reference
    // dangling.
    const size_t index = boxes.size();
    boxes.push_back({low, high, first, count, 0});
    if (count > kLeafSize) {
        const vec3 size = high - low;
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Comparing sums of corners orders the triangles by centre without a division. Only the
        // split at the middle matters, so a full sort isn't needed.
        std::ranges::nth_element(begin, begin + count / 2, begin + count, {}, [axis](const Triangle& triangle) {
            return triangle[0].position[axis] + triangle[1].position[axis] + triangle[2].position[axis];
        });
        divide(first, count / 2);
        divide(first + count / 2, count - count / 2);
    }
    // Points past the descendants. Nine triangles split into 4 and 5, and the 5 into 2 and 3,
    // giving five boxes; the first box's next is 5, the end of the list.
    boxes[index].next = static_cast<int>(boxes.size());
}

std::optional<RayScene::Hit> RayScene::cast(vec3 origin, vec3 direction, float reach) const {
    // The tiny addend avoids dividing zero by zero when a ray runs parallel to an axis.
    const vec3 pace = 1.f / (direction + 1e-12f);
    std::optional<Hit> nearest;
    for (int index = 0; index < std::ssize(boxes);) {
        const Box& box = boxes[index];
        const vec3 toLow = (box.low - origin) * pace;
        const vec3 toHigh = (box.high - origin) * pace;
        const vec3 enter = glm::min(toLow, toHigh);
        const vec3 leave = glm::max(toLow, toHigh);
        // The ray misses the box if it enters one pair of sides after leaving another, or beyond
        // reach. The jump skips everything nested inside.
        if (std::max({enter.x, enter.y, enter.z, 0.f}) > std::min({leave.x, leave.y, leave.z, reach})) {
            index = box.next;
            continue;
        }
        ++index;
        // An inner box's triangles are tested through its children, which come next in the list.
        if (box.count > kLeafSize) continue;
        for (int i = box.first; i < box.first + box.count; ++i) {
            if (const auto hit = intersect(triangles[i], origin, direction); hit && hit->distance < reach) {
                nearest = hit;
                // Shrinking the reach rules out farther triangles, and whole boxes behind this
                // hit.
                reach = hit->distance;
            }
        }
    }
    return nearest;
}

}  // namespace art::model
