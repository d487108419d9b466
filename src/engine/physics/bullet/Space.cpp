/*
 * Sets up Bullet's world and answers searches over its contents. Solids sit in the broadphase that
 * the simulation uses, and loose entries in a second one that is only searched. Searches go by
 * bounding boxes, so visitors receive candidates and must measure the real shapes themselves. User
 * pointers lead from Bullet's objects back to the proxies, and every lookup here relies on them.
 */
#include "engine/physics/bullet/Space.h"

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {
namespace {

btCollisionObject& objectOf(const btBroadphaseProxy& entry) {
    return *static_cast<btCollisionObject*>(entry.m_clientObject);
}

/// A rigid body's user pointer is its BodyProxy; that of any other object is its ColliderProxy.
const BodyProxy* bodyOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<const BodyProxy*>(object.getUserPointer()) : nullptr;
}

// With a single part Bullet holds the bare convex shape and its contacts carry no child index, so
// `part` is ignored.
const ColliderProxy& colliderOf(const btCollisionObject& object, int part) {
    const BodyProxy* body = bodyOf(object);
    if (!body) return *static_cast<const ColliderProxy*>(object.getUserPointer());
    return *body->parts()[body->parts().size() == 1 ? 0 : part];
}

/// Shows the colliders behind the entries that a search finds.
struct Search : btBroadphaseRayCallback {
    explicit Search(const Space::Visitor& visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* entry) override {
        if (const BodyProxy* body = bodyOf(objectOf(*entry))) {
            // A body has one entry for all its parts, so even those far from the search are shown.
            for (const ColliderProxy* part : body->parts()) visit(*part);
        } else {
            visit(colliderOf(objectOf(*entry), 0));
        }
        // True keeps the search going.
        return true;
    }

    const Space::Visitor& visit;
};

void searchBox(btBroadphaseInterface& index, const Bounds& bounds, const Space::Visitor& visit) {
    Search search(visit);
    index.aabbTest(toMetres(bounds.min - kTouchDistance), toMetres(bounds.max + kTouchDistance), search);
}

}  // namespace

// Checking one direction is enough because setLayersMeet keeps the matrix symmetric. Two bodies
// pair unless they share a figure, a body pairs with scenery, and two pieces of scenery never do.
bool Space::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
    const BodyProxy* a = bodyOf(objectOf(*first));
    const BodyProxy* b = bodyOf(objectOf(*second));
    return a && b ? a->figure() != b->figure() : a || b;
}

Space::Space() {
    layerMatrix.fill(kAllLayers);
    world_.setGravity(toMetres(-kUp * kGravity));
    // Bullet then refreshes the boxes of active objects only, so whoever moves another must call
    // updateSingleAabb.
    world_.setForceUpdateAllAabbs(false);
    solids.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    loose.m_deferedcollide = true;  // Puts off the search for pairs until it is asked for, which is never.
}

void Space::visitSolids(const Bounds& bounds, const Visitor& visit) {
    searchBox(solids, bounds, visit);
}

void Space::visitAll(const Bounds& bounds, const Visitor& visit) {
    searchBox(solids, bounds, visit);
    searchBox(loose, bounds, visit);
}

void Space::visitAlong(const Ray& ray, float range, float radius, const Visitor& visit) {
    Search search(visit);
    // Bullet measures the ray in metres along the direction: a range of 64 units becomes 2.
    search.m_lambda_max = range / kUnitsPerMetre;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to an axis gets a huge number in place of a division by zero.
        search.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        search.m_signs[axis] = ray.direction[axis] < 0;
    }
    // Widens every box by the radius, which turns the ray into a rough sweep.
    const btVector3 reach = toMetres(glm::vec3(radius));
    for (btDbvtBroadphase* index : {&solids, &loose}) {
        index->rayTest(toMetres(ray.origin), toMetres(ray.at(range)), search, -reach, reach);
    }
}

void Space::visitTouches(const std::function<void(const ColliderProxy&, const ColliderProxy&, const Gap&)>& visit) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            const float distance = point.getDistance() * kUnitsPerMetre;
            // Bullet keeps points for solids that are merely near. One that is 0.3 units apart
            // counts only if it pushed during the step, as in a quick bounce.
            if (distance > kTouchDistance && point.getAppliedImpulse() == 0) continue;
            // Runs once per contact point, so the same pair can be shown several times.
            visit(colliderOf(*manifold.getBody0(), point.m_index0), colliderOf(*manifold.getBody1(), point.m_index1),
                  {distance, toUnits(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)});
        }
    }
}

// The solid must still have its broadphase handle. Scenery that the search finds ignores activate,
// being static.
void Space::wakeAround(const btCollisionObject& solid) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* entry) override {
            objectOf(*entry).activate();
            return true;
        }
    } waker;
    solids.aabbTest(solid.getBroadphaseHandle()->m_aabbMin, solid.getBroadphaseHandle()->m_aabbMax, waker);
}

void Space::setLayersMeet(int first, int second, bool meet) {
    const auto set = [&](int row, int column) {
        // Clears the column's bit before setting it, so repeated calls do no harm.
        layerMatrix.at(row) = (layerMatrix.at(row) & ~maskOf(column)) | (meet ? maskOf(column) : 0);
    };
    set(first, second);
    set(second, first);
}

}  // namespace engine
