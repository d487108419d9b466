/*
 * Tries the runner alone with one rock in its way, without a battle: Find must lead it round,
 * while SetLookAt sends it straight ahead.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterMover.h"
#include "support/Harness.h"
#include "units/base/MyRunOver.h"

namespace {

using namespace engine;
using arkon::MyRunOver;

constexpr int kObstacles = 3;
const glm::vec3 kGoal{0, 0, 400};

MyRunOver& addRunner() {
    SceneObject& unit = createObject("Runner");
    auto& capsule = unit.add<CharacterMover>();
    capsule.radius = 10;
    capsule.height = 40;
    auto& runner = unit.add<MyRunOver>();
    runner.speed = 50;
    runner.layerCheck = maskOf(kObstacles);
    return runner;
}

void addRock(glm::vec3 place) {
    SceneObject& rock = createObject("Rock");
    rock.setLayer(kObstacles);
    rock.setPosition(place);
    rock.setLocalScale(2);
    // Doubled by the scale, the box measures 60 by 60 by 40 and reaches from z 160 to 200.
    addBoxCollider(rock, {30, 30, 20});
}

TEST(MyRunOver, GoesRoundAnObstacleToItsTarget) {
    harness::Harness play;
    addRock({0, 0, 180});
    MyRunOver& runner = addRunner();
    runner.Find(kGoal);

    play.runUntil(
        [&] {
            const glm::vec3 place = runner.object().position();
            // One unit less than the half sizes 30 and 20, so touching a face is no failure.
            EXPECT_FALSE(std::abs(place.x) < 29 && std::abs(place.z - 180) < 19) << "inside the rock";
            return glm::distance(place, kGoal) < 10;
        },
        12);
}

TEST(MyRunOver, AfterAStopItHeadsForAPointWithoutLookingOut) {
    harness::Harness play;
    addRock({0, 0, 180});
    MyRunOver& runner = addRunner();
    runner.Find(kGoal);
    runner.Stop();
    play.run(1);
    EXPECT_EQ(runner.object().position(), glm::vec3(0));

    runner.SetLookAt(kGoal);
    play.run(4);
    // Four seconds at speed 50 make 200, in a straight line through the rock.
    EXPECT_LT(glm::distance(runner.object().position(), {0, 0, 200}), 1);
}

}  // namespace
