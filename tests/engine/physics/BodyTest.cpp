/*
 * Checks bodies in a small physics world: pushes, falling, sleeping, layers, joints and
 * repeatability. Playground supplies balls, ground and stepping, where one frame covers one
 * physics step of 0.02 seconds at normal speed. Most expectations follow from mass and time by
 * hand; the last test instead records all that happens and compares two runs.
 */
#include <fmt/format.h>

#include "Playground.h"
#include "engine/math/Random.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Time.h"

namespace engine::test {
namespace {

using Bodies = Playground;

TEST_F(Bodies, EachPushGivesTheVelocityItShould) {
    struct Case {
        const char* name;
        std::function<void(Body&)> push;
        glm::vec3 velocity;
    };
    // With a mass of 2, a force of 1000 lasting one step gives 1000 / 2 * 0.02 = 10, while an
    // impulse divides by mass alone. An explosion weakens with distance, so at 30 of 60 half of 40
    // gives 10. Drag works through both steps: 5 * 0.04 = 0.2 in the exponent.
    const std::vector<Case> cases{
        {"impulse", [](Body& b) { b.addImpulse({0, 0, 100}); }, {0, 0, 50}},
        {"force", [](Body& b) { b.addForce({1000, 0, 0}); }, {10, 0, 0}},
        {"explosion on the spot", [](Body& b) { b.addExplosionForce(12000, {0, 0, 0}, 60, 1); }, {0, 120, 0}},
        {"explosion half way", [](Body& b) { b.addExplosionForce(40, {30, 0, 0}, 60, 0, Push::Impulse); }, {-10, 0, 0}},
        {"explosion too far", [](Body& b) { b.addExplosionForce(12000, {61, 0, 0}, 60); }, {0, 0, 0}},
        {"locked", [](Body& b) { b.lockedPosition.x = true, b.addImpulse({10, 0, 10}); }, {0, 0, 5}},
        {"kinematic", [](Body& b) { b.isKinematic = true, b.addImpulse({10, 0, 0}); }, {0, 0, 0}},
        {"drag", [](Body& b) { b.drag = 5, b.setVelocity({100, 0, 0}); }, {100 * std::exp(-0.2f), 0, 0}},
        {"gravity", [](Body& b) { b.hasGravity = true; }, {0, -12, 0}},
    };
    for (const Case& each : cases) {
        Body& ball = addBall({0, 0, 0});
        ball.mass = 2;
        ball.hasGravity = false;
        each.push(ball);
        step(2);
        EXPECT_THAT(ball.velocity(), isNear(each.velocity)) << each.name;
        // Takes the ball out of the way, as the next one starts on the same spot.
        ball.object().setActive(false);
    }
}

TEST_F(Bodies, MoveInEveryFrameOfSlowedTime) {
    Body& ball = addBall({0, 0, 0});
    ball.hasGravity = false;
    ball.setVelocity({100, 0, 0});
    step(2);
    setTimeScale(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.object().position().x;
        step();
        // At a tenth of the speed a physics step spans ten frames, yet the ball has to move in
        // each of them: 100 * 0.02 * 0.1 = 0.2.
        EXPECT_NEAR(ball.object().position().x - before, 0.2f, 0.001f);
    }
}

TEST_F(Bodies, FallAtFullSpeedWhileTheirTransformIsTurned) {
    const Body& still = addBall({0, 0, 0});
    const Body& spun = addBall({100, 0, 0});
    for (int frame = 0; frame < 45; ++frame) {
        step();
        // Writing the rotation from outside must not reset the fall. 45 turns of 2 degrees bring
        // up round to forward.
        spun.object().rotate({2, 0, 0});
    }
    step();
    EXPECT_LT(still.object().position().y, -100);
    EXPECT_NEAR(spun.object().position().y, still.object().position().y, 0.01f);
    EXPECT_THAT(spun.object().up(), isNear(kForward));
}

TEST_F(Bodies, StartAtRestWhenCopiedOrReused) {
    Body& ball = addBall({0, 0, 0});
    ball.hasGravity = false;
    ball.addImpulseAt({500, 0, 0}, {0, 1000, 0});
    step(5);
    EXPECT_THAT(ball.angularVelocity().z, testing::AllOf(testing::Lt(-100), testing::Gt(-1000)));

    const Body& copy = instantiate(ball, {.position = glm::vec3(0, 100, 0)});
    // Switching off and on clears the motion. Neither this ball nor the copy may drift afterwards,
    // though the original was moving when copied.
    ball.object().setActive(false);
    ball.object().setActive(true);
    ball.object().setPosition({0, 200, 0});
    step(5);
    EXPECT_THAT(copy.object().position(), isNear({0, 100, 0}));
    EXPECT_THAT(ball.object().position(), isNear({0, 200, 0}));
}

TEST_F(Bodies, SleepOnTheGroundAndFallWhenItGoes) {
    Collider& ground = addGround();
    const Body& ball = addBall({0, 30, 0});
    run(4);
    EXPECT_THAT(ball.object().position(), isNear({0, 5, 0}, 0.3f));
    const auto version = ball.object().poseVersion();
    step(2);
    // A sleeping body no longer writes its pose, so the version stands still. Losing the ground
    // has to wake it.
    EXPECT_EQ(ball.object().poseVersion(), version);

    ground.setEnabled(false);
    run(1);
    EXPECT_LT(ball.object().position().y, -100);
}

TEST_F(Bodies, PassThroughLayersTheyDoNotMeet) {
    addGround().object().setLayer(10);
    const Body& ball = addBall({0, 6, 0});
    ball.object().setLayer(11);
    run(1);
    EXPECT_GT(ball.object().position().y, 4);
    setLayersMeet(10, 11, false);
    run(1);
    EXPECT_LT(ball.object().position().y, -100);
}

TEST_F(Bodies, AKinematicOneStaysPutUntilItIsLetGoEvenWithNoColliders) {
    addGround();
    Body& mine = addBall({0, 70, 0});
    mine.isKinematic = true;
    run(1);
    EXPECT_THAT(mine.object().position(), isNear({0, 70, 0}));
    // Without collisions the ball falls through the ground, by half of kGravity in the first
    // second from rest.
    mine.isKinematic = mine.collides = false;
    run(1);
    EXPECT_THAT(mine.object().position(), isNear({0, 70 - kGravity / 2, 0}, 4));
}

TEST_F(Bodies, AHingeSwingsToItsLimit) {
    Body& post = addBall({0, 0, 0});
    post.lockedPosition = post.lockedRotation = glm::bvec3(true);
    post.mass = 1000;
    SceneObject& arm = post.object().addChild("Arm", {0, 0, 10});
    // The weight sits 10 units beyond the hinge, so gravity swings the arm down, which is a
    // positive turn about right. The arm's origin is the pivot and stays put.
    addSphereCollider(arm, 5, {0, 0, 10});
    arm.add<Body>().angularDrag = 5;
    arm.add<Joint>().connect(post, kRight, JointLimits::hinge(-10, 30));
    run(3);
    EXPECT_THAT(arm.position(), isNear({0, 0, 10}, 0.5f));
    EXPECT_NEAR(toEuler(arm.rotation()).x, 30, 2);
}

TEST_F(Bodies, TwoRunsWithOneSeedAreIdentical) {
    const auto play = [this] {
        // Each run starts from a fresh world. The positions come from the rules' generator, so
        // both runs need it to start in the same state.
        boot();
        auto& witness = addGround().object().add<Witness>();
        addBoxCollider(witness.object(), {100, 260, 100}).isTrigger = true;
        // Some balls are destroyed along the way; their references turn empty and are recorded as
        // zero below.
        std::vector<Ref<Body>> balls;
        for (int i = 0; i < 60; ++i) {
            balls.emplace_back(addBall({rulesRandom().real(-9.0f, 9.0f), 40, rulesRandom().real(-9.0f, 9.0f)}));
            balls.back()->object().setName(std::to_string(i));
            // Every fourth ball dooms an earlier one, such as ball 1 at i = 3, so removal while
            // others touch is part of the comparison.
            if (i % 4 == 3) balls[i / 2]->object().destroy(0.3f);
            step(3);
        }
        Witness::Lines story = witness.take();
        for (const auto& ball : balls) {
            const glm::vec3 at = ball ? ball->object().position() : glm::vec3(0);
            // Hexadecimal floats keep every bit, so even the smallest drift between the runs
            // shows.
            story.push_back(fmt::format("{:a} {:a} {:a}", at.x, at.y, at.z));
        }
        return story;
    };
    const auto first = play();
    // Guards against two empty stories passing as identical.
    EXPECT_GT(first.size(), 1000);
    EXPECT_TRUE(first == play());
}

}  // namespace
}  // namespace engine::test
