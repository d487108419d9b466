/*
 * Throws humanoid rag dolls, whole and cut in half, off a moving unit's object and checks that
 * they land, hold together and stop. Each pass builds a doll under a walker, scales and turns the
 * walker, then frees the doll with an impulse and simulates 8 seconds.
 */
#include <fmt/format.h>

#include "content/units/RagDollRig.h"
#include "engine/physics/Playground.h"
#include "engine/physics/RagDoll.h"
#include "engine/render/Model.h"

namespace arkon::content {
namespace {

using namespace engine;
using namespace engine::test;
using RagDollRig = Playground;

TEST_F(RagDollRig, ADollThrownFromItsUnitLandsInOnePieceAndComesToRest) {
    addGround();
    for (const auto& [cut, scale] : {std::pair{RagDollCut::Whole, 1.0f},
                                     {RagDollCut::Whole, 2.4f},
                                     {RagDollCut::UpperHalf, 1.5f},
                                     {RagDollCut::LowerHalf, 1.5f}}) {
        SCOPED_TRACE(fmt::format("cut {} at scale {}", static_cast<int>(cut), scale));
        SceneObject& unit = addWalker({0, 30, 0}).object();
        unit.add<Body>().isKinematic = true;
        SceneObject& doll = unit.addChild("RagDoll");
        // The doll stays inactive while it is built, scaled and turned with its unit, so its
        // physics first acts in the final pose.
        doll.setActive(false);
        addModel(doll, "Models/Units/Soldier");
        addHumanoidRagDoll(doll, 10, cut);
        const auto& witness = doll.add<Witness>();
        unit.setLocalScale(scale);
        unit.setRotation(fromEuler({0, 140, 0}));

        const auto joints = doll.getAllInTree<Joint>();
        std::vector<glm::vec3> pivots;
        const auto pivotOf = [](const Ref<Joint>& joint) { return joint->object().localPosition(); };
        // Joint positions are noted before the throw; a later shift of more than 0.5 in a bone's
        // local position means that a joint has stretched.
        std::ranges::transform(joints, std::back_inserter(pivots), pivotOf);

        doll.setActive(true);
        // Detached before the unit is destroyed, as a child would go with it.
        doll.setParent(nullptr);
        doll.get<Body>()->addImpulseAt({0, 500, 1500}, {10, 10, 10});
        unit.destroy();
        run(8);

        EXPECT_TRUE(witness.hasSeen("hit Ground"));
        EXPECT_GT(doll.position().z, 60);
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const SceneObject& bone = joints[i]->object();
            EXPECT_THAT(pivotOf(joints[i]), isNear(pivots[i], 0.5f)) << bone.name();
            // Allows heights from 0 to 18 times the scale: no bone sinks below the ground or stays
            // propped up.
            EXPECT_NEAR(bone.position().y, 9 * scale, 9 * scale) << bone.name();
            // Exactly zero, not merely slow: the bodies have to be fully at rest.
            EXPECT_EQ(bone.get<Body>()->velocity(), glm::vec3(0)) << bone.name();
        }
        doll.destroy();
    }
}

}  // namespace
}  // namespace arkon::content
