/*
 * Checks when, where and how many particles an emitter makes, using counts small enough to work
 * out by hand. Each test builds emitters in a harness scene, advances it by frames or seconds and
 * reads the particles directly. Commands to a parent also steer the emitters below it, and
 * isAlive() includes those unless told otherwise.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace engine {
namespace {

ParticleSystem& emitter(ParticleSettings settings, SceneObject& parent = sceneRoot()) {
    return parent.addChild("Emitter").add<ParticleSystem>(std::move(settings));
}

TEST(ParticleSystem, CountsAndArcsDoNotDependOnTheFrameRate) {
    for (const int frameRate : {30, 60, 120}) {
        harness::Harness play({.frameRate = frameRate});
        auto& stream = emitter({.delay = 0.25f, .duration = 0.5f, .burst = 5, .rate = 41, .life = 9});
        auto& shot = emitter({.spread = 0, .speed = 100, .life = 9, .gravity = 100});
        shot.emit(1);
        play.run(1);
        // 41 a second for half a second gives 20 whole particles, plus the burst of 5. Their life
        // of 9 seconds keeps them all countable.
        EXPECT_EQ(stream.particles().size(), 25U) << frameRate;
        // After one second, 100 up less 100 / 2 of fall. Adding speed frame by frame would miss by
        // over 1.5 at 30 frames a second.
        EXPECT_NEAR(shot.particles()[0].position.y, 50, 0.1) << frameRate;
    }
}

TEST(ParticleSystem, CommandsReachChildrenAndASpentEffectRests) {
    harness::Harness play;
    auto& root = emitter({});
    auto& child = emitter({.looping = true, .rate = 30, .life = 0.5f}, root.object());
    root.waitForPlay();
    play.run(0.2);
    EXPECT_FALSE(root.isAlive());

    for (int frame = 0; frame < 20; ++frame) {  // Told again and again, it carries on.
        root.play();
        play.step();
    }
    // 20 frames are a third of a second, and 30 a second for that long makes 10. None has reached
    // its life of half a second.
    EXPECT_NEAR(child.particles().size(), 10, 1);
    EXPECT_FALSE(root.isAlive(Reach::Alone));

    root.stop();
    play.step();
    // Stopping ends emission only; particles already out live on until their time is up.
    EXPECT_TRUE(root.isAlive());
    play.run(0.5);
    EXPECT_FALSE(root.isAlive());
    EXPECT_TRUE(liveParticleSystems().empty());
}

TEST(ParticleSystem, APooledBurstShowsOnlyWhereItWasLastPut) {
    harness::Harness play;
    auto& burst = emitter({.duration = 1, .burst = 4, .ratePerUnit = 1});
    play.step();
    burst.object().setActive(false);
    burst.object().setActive(true);
    // Moved after waking but before the next frame: the burst must appear here, and the jump of
    // 500 units must not be filled at one particle per unit.
    burst.object().setPosition({0, 0, 500});
    play.step();
    ASSERT_EQ(burst.particles().size(), 4U);
    EXPECT_EQ(burst.particles()[0].position.z, 500);
}

TEST(ParticleSystem, AFastEmitterLeavesAnEvenTrail) {
    harness::Harness play;
    auto& trail = emitter({.looping = true, .ratePerUnit = 0.125f});
    play.step();
    trail.object().move({0, 0, 32});
    play.step();
    ASSERT_EQ(trail.particles().size(), 4U);
    // One particle per 8 units, spread along the path of the frame, not heaped at its end.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trail.particles()[i].position.z, 8 * (i + 1), 0.01);
}

TEST(ParticleSystem, MarksDropToTheGroundButNotFromHighAboveIt) {
    harness::Harness play;
    auto& scorch = emitter({.ground = ParticleGround::Mark, .size = 50});
    for (const float height : {30.f, 200.f}) {
        scorch.object().setPosition({0, height, 0});
        scorch.emit(1);
    }
    // The emission from 200 makes nothing; the one from 30 lands on the ground.
    ASSERT_EQ(scorch.particles().size(), 1U);
    EXPECT_LT(scorch.particles()[0].position.y, 1);
}

TEST(ParticleSystem, HoldsStillInAPauseAndLeavesTheRulesDiceAlone) {
    harness::Harness play;
    // A copy taken before any emission. If particles drew from the shared generator, the two would
    // differ at the end.
    Random untouched = rulesRandom();
    auto& smoke = emitter({.looping = true, .rate = 60, .speed = {5, 50}});
    play.run(0.5);
    const std::size_t count = smoke.particles().size();
    const glm::vec3 place = smoke.particles()[0].position;
    setTimeScale(0);
    play.run(2);
    ASSERT_EQ(smoke.particles().size(), count);
    EXPECT_EQ(smoke.particles()[0].position, place);
    EXPECT_EQ(rulesRandom().real(), untouched.real());
}

}  // namespace
}  // namespace engine
