/*
 * Answers casts and overlap queries in two passes: Space offers colliders near the searched
 * region, then an exact test against each one's placed shape decides. candidates() does the first
 * pass for both kinds of query and filters by layer. Every cast ends in allHits(), a ray being a
 * sphere of radius 0, and the single-hit casts keep the front of its sorted list.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Space.h"

namespace engine {
namespace {

/// Gathers the colliders on `layers` that `search` shows to its visitor, in the order in which they were enabled.
template <class Search>
std::vector<const ColliderProxy*> candidates(LayerMask layers, Search search) {
    // Must come before the search, or colliders enabled since the last step would be missed. That
    // is why callers pass the search as a function instead of its results.
    physics().admitNewcomers();
    std::vector<const ColliderProxy*> found;
    search([&](const ColliderProxy& each) {
        if (layers & maskOf(each.layer())) found.push_back(&each);
    });
    // Makes the order independent of how Space walks its colliders; collidersWithin() returns its
    // results in this order.
    std::ranges::sort(found, {}, &ColliderProxy::serial);
    return found;
}

std::vector<Hit> allHits(const Ray& ray, float radius, float range, LayerMask layers) {
    std::vector<Hit> hits;
    // A cast that goes nowhere hits nothing, even if it starts at a surface.
    if (range <= 0 || ray.direction == glm::vec3(0)) return hits;
    const auto search = [&](const Space::Visitor& visit) { physics().space().visitAlong(ray, range, radius, visit); };
    for (const ColliderProxy* candidate : candidates(layers, search)) {
        if (const auto gap = sweepSphere(ray, range, radius, candidate->placed())) {
            hits.push_back({candidate->collider(), gap->point, gap->normal, gap->distance});
        }
    }
    std::ranges::sort(hits, {}, &Hit::distance);
    return hits;
}

}  // namespace

std::optional<Hit> castRay(const Ray& ray, float range, LayerMask layers) {
    return castSphere(ray, 0, range, layers);
}

std::vector<Hit> castRayThrough(const Ray& ray, float range, LayerMask layers) {
    return allHits(ray, 0, range, layers);
}

std::optional<Hit> castLine(glm::vec3 from, glm::vec3 to, LayerMask layers) {
    // When the two points coincide the range is 0, and allHits() returns before it uses the
    // direction.
    return castRay({from, directionOf(to - from)}, glm::distance(from, to), layers);
}

std::optional<Hit> castSphere(const Ray& ray, float radius, float range, LayerMask layers) {
    const std::vector<Hit> hits = allHits(ray, radius, range, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> collidersWithin(glm::vec3 centre, float radius, LayerMask layers) {
    const Bounds bounds{centre - radius, centre + radius};
    const auto search = [&](const Space::Visitor& visit) { physics().space().visitAll(bounds, visit); };
    std::vector<Ref<Collider>> inside;
    for (const ColliderProxy* candidate : candidates(layers, search)) {
        // The search covered the box around the sphere, whose corners lie outside it: with radius
        // 1, an offset of (0.9, 0.9, 0.9) is in the box but about 1.56 from the centre.
        if (overlapsSphere(centre, radius, candidate->placed())) inside.emplace_back(candidate->collider());
    }
    return inside;
}

void setLayersMeet(int first, int second, bool meet) {
    physics().space().setLayersMeet(first, second, meet);
}

bool layersMeet(int first, int second) {
    return (physics().space().layersMetBy(first) & maskOf(second)) != 0;
}

}  // namespace engine
