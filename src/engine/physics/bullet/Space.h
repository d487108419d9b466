#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet/Geometry.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class BodyProxy;
class ColliderProxy;
class JointProxy;

/// Everything that takes part in physics, and where it is. Solids live in Bullet's world. Triggers and movers stop
/// nothing, so they live in an index of their own that keeps no pairs: a crowd of them costs the simulation nothing.
class Space {
public:
    using Visitor = std::function<void(const ColliderProxy&)>;

    Space();

    btDiscreteDynamicsWorld& world() { return world_; }
    btBroadphaseInterface& looseIndex() { return loose; }

    // These visit the colliders that may touch the given place, and some that only come near.

    void visitSolids(const Bounds& bounds, const Visitor& visit);
    void visitAll(const Bounds& bounds, const Visitor& visit);
    void visitAlong(const Ray& ray, float range, float radius, const Visitor& visit);

    /// Visits every point at which the last step found two solids touching.
    void visitTouches(const std::function<void(const ColliderProxy&, const ColliderProxy&, const Gap&)>& visit);
    /// Wakes the bodies that may have been resting on `solid`.
    void wakeAround(const btCollisionObject& solid);

    LayerMask layersMetBy(int layer) const { return layerMatrix.at(layer); }
    void setLayersMeet(int first, int second, bool meet);

    std::uint64_t nextSerial() { return ++serials; }

    ActiveList<ColliderProxy> colliders;
    ActiveList<BodyProxy> bodies;
    ActiveList<JointProxy> joints;
    bool hasNewcomers = false;  ///< A collider is waiting to be put in place.
    bool hasRebuilt = false;    ///< A rigid body or a joint has come or gone.

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase solids;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world_{&dispatcher, &solids, &solver, &configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase loose{&noPairs};
    std::array<LayerMask, 32> layerMatrix{};
    std::uint64_t serials = 0;
};

}  // namespace engine
