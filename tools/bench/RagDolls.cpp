// The same rag dolls tumbling through the engine's scene and physics, and in a bare Bullet world built as their twin.

#include <map>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <benchmark/benchmark.h>

#include "content/units/RagDollRig.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagDoll.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Geometry.h"
#include "engine/physics/bullet/Space.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace bench {
namespace {

using namespace engine;

// 8 rows of 17 make 136 dolls.
constexpr int kRows = 8;
constexpr int kColumns = 17;
constexpr float kSpacing = 40;  ///< Units between neighbours at the start.
constexpr float kDollMass = 10;
constexpr float kDropHeight = 20;  ///< Units above the floor.
/// Every this many steps the dolls are thrown up again, before they can come to rest and sleep.
constexpr int kStepsBetweenThrows = 100;
constexpr float kThrowSpeed = 150;  ///< Units per second, upwards.
constexpr float kDrift = 40;        ///< Units per second, sideways at most.

/// The share of the world's moving bodies that are awake: near 1 while the load holds.
double awakeShare(const btDiscreteDynamicsWorld& world) {
    int bodies = 0;
    int awake = 0;
    for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
        const btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i]);
        // Leaves out what can't move: upcast() gives null for a plain collision object, such as
        // the twin's stills, and an inverse mass of 0 marks a static body.
        if (!body || body->getInvMass() == 0) continue;
        ++bodies;
        awake += body->isActive() ? 1 : 0;
    }
    return bodies == 0 ? 0 : static_cast<double>(awake) / bodies;
}

/// One frame is one physics step.
harness::Options oneStepAFrame() {
    // Rounds because the quotient may fall just short of a whole number: a cast alone would make
    // 49 of 49.999.
    return {.frameRate = static_cast<int>(std::lround(1 / kPhysicsStep))};
}

/// Which way doll `index` is thrown in throw `round`: the same in both worlds.
glm::vec3 throwOf(int index, int round) {
    // Each doll and throw has a seed of its own, so the result doesn't depend on the order of
    // calls: doll 5 in throw 2 gets 2006. Seeds stay distinct while there are at most 1000 dolls.
    Random random(static_cast<std::uint64_t>(round) * 1000 + static_cast<std::uint64_t>(index) + 1);
    const glm::vec2 drift = random.inCircle() * kDrift;
    return {drift.x, kThrowSpeed, drift.y};
}

/// The floor and the dolls, standing in rows and turned every way.
std::vector<Ref<SceneObject>> buildDolls() {
    // The box is 200 high and centred 100 below zero, which puts its top at height 0.
    addBoxCollider(createObject("Floor"), {2000, 200, 2000}, {0, -100, 0});
    // The fixed seed gives both benchmarks the same starting poses.
    Random random(1);
    std::vector<Ref<SceneObject>> dolls;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            SceneObject& doll = createObject("RagDoll");
            addModel(doll, "Models/Units/Soldier");
            arkon::content::addHumanoidRagDoll(doll, kDollMass);
            // Centres the grid on the origin: columns run from (0 - 8) * 40 = -320 to 320, and
            // rows from (0 - 3.5) * 40 = -140 to 140, well inside the floor's edges at 1000.
            const glm::vec2 place = (glm::vec2(column, row) - glm::vec2(kColumns - 1, kRows - 1) / 2.0f) * kSpacing;
            doll.setPosition({place.x, kDropHeight, place.y});
            doll.setRotation(lookRotation(random.onSphere()));
            dolls.emplace_back(doll);
        }
    }
    return dolls;
}

// Times the engine's whole frame. The throw belongs to the timed loop, as it does in
// ragDollsInBullet(), so both bear the same kind of load.
void ragDollsInEngine(benchmark::State& state) {
    harness::Harness play(oneStepAFrame());
    const auto dolls = buildDolls();
    play.step();  // Builds the bodies and joints.
    int step = 0;
    for (auto _ : state) {
        // Step 0 throws too, so the dolls start out moving; 1000 steps hold ten throws, numbered 0
        // to 9.
        if (step % kStepsBetweenThrows == 0) {
            for (std::size_t i = 0; i < dolls.size(); ++i) {
                launchRagDoll(*dolls[i], throwOf(static_cast<int>(i), step / kStepsBetweenThrows));
            }
        }
        play.step();
        ++step;
    }
    // Read after the last step, 100 steps on from the throw at step 900, when the dolls have had
    // the longest time to fall asleep. A low share means that the timing covered resting dolls.
    state.counters["awake"] = awakeShare(physics().space().world());
    // Should equal the twin's count; otherwise the two timings are of different loads.
    state.counters["joints"] = physics().space().world().getNumConstraints();
}

/// A bare Bullet world with copies of the engine's bodies and joints, sharing their shapes. Limbs of one doll don't
/// meet, as in the engine.
class Twin {
public:
    // Copies the bodies, then the joints, which need both of their bodies, and then sorts the
    // limbs by doll. The original must have its bodies and joints already, and must outlive the
    // twin, which borrows its shapes.
    Twin(btDiscreteDynamicsWorld& original, const std::vector<Ref<SceneObject>>& originalDolls) {
        world_.setGravity(original.getGravity());
        world_.setForceUpdateAllAabbs(original.getForceUpdateAllAabbs());
        world_.getPairCache()->setOverlapFilterCallback(&filter);
        // Leads from an original body to its copy, for the joints and the limbs below. It holds
        // moving bodies alone.
        std::map<const btCollisionObject*, btRigidBody*> copies;
        for (int i = 0; i < original.getNumCollisionObjects(); ++i) {
            const btCollisionObject& object = *original.getCollisionObjectArray()[i];
            const btBroadphaseProxy& entry = *object.getBroadphaseHandle();
            if (const btRigidBody* body = btRigidBody::upcast(&object); body && body->getInvMass() > 0) {
                copies[body] = copy(*body, entry);
            } else {
                // What doesn't move needs no mass or velocity, so a plain collision object stands
                // in for it.
                auto still = std::make_unique<btCollisionObject>();
                still->setCollisionShape(const_cast<btCollisionShape*>(object.getCollisionShape()));
                still->setWorldTransform(object.getWorldTransform());
                still->setFriction(object.getFriction());
                still->setRestitution(object.getRestitution());
                // Below zero means that it belongs to no doll, so the filter lets it meet every
                // limb.
                still->setUserIndex(-1);
                // Group and mask are kept in the broadphase entry and not in the object, hence the
                // detour through the handle.
                world_.addCollisionObject(still.get(), entry.m_collisionFilterGroup, entry.m_collisionFilterMask);
                stills.push_back(std::move(still));
            }
        }
        for (int i = 0; i < original.getNumConstraints(); ++i) {
            const btTypedConstraint& joint = *original.getConstraint(i);
            // at() throws for a joint that ties a limb to something still, as `copies` has no
            // entry for that.
            btRigidBody& a = *copies.at(&joint.getRigidBodyA());
            btRigidBody& b = *copies.at(&joint.getRigidBodyB());
            if (const auto* hinge = dynamic_cast<const btHingeConstraint*>(&joint)) {
                // Both frames are local to their bodies, so they fit the copies as they are. The
                // reference flag sets the sign of the hinge's angle, without which the limits
                // could apply the wrong way round.
                auto twin = std::make_unique<btHingeConstraint>(a, b, hinge->getAFrame(), hinge->getBFrame(),
                                                                hinge->getUseReferenceFrameA());
                twin->setLimit(hinge->getLowerLimit(), hinge->getUpperLimit());
                joints.push_back(std::move(twin));
            } else {
                // Casting to a reference makes any third kind of joint throw std::bad_cast instead
                // of being dropped in silence.
                const auto& ball = dynamic_cast<const btConeTwistConstraint&>(joint);
                auto twin = std::make_unique<btConeTwistConstraint>(a, b, ball.getAFrame(), ball.getBFrame());
                twin->setLimit(ball.getSwingSpan1(), ball.getSwingSpan2(), ball.getTwistSpan());
                joints.push_back(std::move(twin));
            }
            // True stops the two joined bodies from colliding with each other.
            world_.addConstraint(joints.back().get(), true);
        }
        dolls.resize(originalDolls.size());
        for (std::size_t i = 0; i < originalDolls.size(); ++i) {
            for (const auto& limb : originalDolls[i]->getAllInTree<Body>()) {
                // Goes from the engine's component to its Bullet body, and from there to the copy.
                btRigidBody* twin = copies.at(BodyProxy::of(*limb)->rigid());
                twin->setUserIndex(static_cast<int>(i));
                dolls[i].push_back(twin);
            }
        }
    }

    // With 0 substeps Bullet advances by exactly the time given, in a single step, and carries no
    // remainder into the next call.
    void step() { world_.stepSimulation(kPhysicsStep, 0); }

    /// Gives every limb of doll `index` this velocity, in units per second.
    void launch(std::size_t index, glm::vec3 velocity) {
        for (btRigidBody* limb : dolls.at(index)) {
            // Bullet's world is in metres, while the throws are in the engine's units. The spin is
            // left as it was.
            limb->setLinearVelocity(toMetres(velocity));
            // Setting a velocity doesn't wake a sleeping body, which would then stay where it
            // lies.
            limb->activate();
        }
    }
    std::size_t dollCount() const { return dolls.size(); }
    const btDiscreteDynamicsWorld& world() const { return world_; }

private:
    struct SameDoll : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
            if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
            const int a = static_cast<btCollisionObject*>(first->m_clientObject)->getUserIndex();
            const int b = static_cast<btCollisionObject*>(second->m_clientObject)->getUserIndex();
            // Limbs of dolls 3 and 4 may meet, two limbs of doll 3 may not, and an index of -1
            // meets anything, another -1 included.
            return a < 0 || a != b;
        }
    };

    btRigidBody* copy(const btRigidBody& body, const btBroadphaseProxy& entry) {
        // Bullet stores the inverse, so the caller must pass a moving body: a static one would
        // divide by zero.
        const btScalar mass = 1 / body.getInvMass();
        // With no motion state the body starts from m_startWorldTransform, set below.
        btRigidBody::btRigidBodyConstructionInfo info(
            mass, nullptr, const_cast<btCollisionShape*>(body.getCollisionShape()), body.getLocalInertia());
        info.m_startWorldTransform = body.getWorldTransform();
        info.m_friction = body.getFriction();
        info.m_restitution = body.getRestitution();
        info.m_linearDamping = body.getLinearDamping();
        info.m_angularDamping = body.getAngularDamping();
        info.m_linearSleepingThreshold = body.getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = body.getAngularSleepingThreshold();
        auto twin = std::make_unique<btRigidBody>(info);
        // Must precede addRigidBody(), which gives the body the world's gravity unless a flag
        // forbids it.
        twin->setFlags(body.getFlags());
        twin->setLinearFactor(body.getLinearFactor());
        twin->setAngularFactor(body.getAngularFactor());
        twin->setLinearVelocity(body.getLinearVelocity());
        twin->setAngularVelocity(body.getAngularVelocity());
        world_.addRigidBody(twin.get(), entry.m_collisionFilterGroup, entry.m_collisionFilterMask);
        // The world keeps a bare pointer. Moving the unique_ptr, or growing the vector later,
        // leaves the body's address unchanged.
        bodies.push_back(std::move(twin));
        return bodies.back().get();
    }

    // The world goes first, while what is in it still exists.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btCollisionObject>> stills;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    // Limbs by doll, in the order of the engine's list; the pointers borrow from `bodies`.
    std::vector<std::vector<btRigidBody*>> dolls;
    SameDoll filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase pairs;
    btSequentialImpulseConstraintSolver solver;
    // Declared last because it takes the addresses of the four members before it, which have to be
    // constructed first.
    btDiscreteDynamicsWorld world_{&dispatcher, &pairs, &solver, &configuration};
};

// Times Bullet's step alone. The engine's world is built as a pattern and not stepped again, but
// `play` has to stay alive for the shapes that the twin shares.
void ragDollsInBullet(benchmark::State& state) {
    harness::Harness play(oneStepAFrame());
    const auto dolls = buildDolls();
    play.step();  // Builds the engine's bodies and joints, to be copied.
    Twin twin(physics().space().world(), dolls);
    int step = 0;
    for (auto _ : state) {
        if (step % kStepsBetweenThrows == 0) {
            for (std::size_t i = 0; i < twin.dollCount(); ++i) {
                twin.launch(i, throwOf(static_cast<int>(i), step / kStepsBetweenThrows));
            }
        }
        twin.step();
        ++step;
    }
    state.counters["awake"] = awakeShare(twin.world());
    state.counters["joints"] = twin.world().getNumConstraints();
}

// A fixed count, so that both benchmarks go through the same throws, whatever their speed.
constexpr int kSteps = 1000;

BENCHMARK(ragDollsInEngine)->Name("ragdolls/engine")->Iterations(kSteps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ragDollsInBullet)->Name("ragdolls/bullet")->Iterations(kSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
