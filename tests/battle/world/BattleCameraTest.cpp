/*
 * Checks how the battle camera shakes, settles, pauses, flies between poses and switches to the
 * tablet view. The tests drive CameraQuake and CameraRotate, let the harness run, and compare the
 * camera's position with home, the place it had before the first step.
 */
#include <gtest/gtest.h>

#include "battle/world/CameraQuake.h"
#include "battle/world/CameraRotate.h"
#include "content/world/Battlefield.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace arkon {
namespace {

class BattleCamera : public testing::Test {
protected:
    BattleCamera() { h.step(); }

    float distanceFromHome() const { return glm::distance(CameraRotate::CurrentPosition(), home); }

    // Must stay the first member: camera and home are initialised after it, from the scene it
    // builds.
    harness::Harness h{{.scene = content::buildBattlefield}};
    engine::Camera& camera = *engine::Camera::main();
    glm::vec3 home = CameraRotate::CurrentPosition();
};

TEST_F(BattleCamera, ShakesAndDriftsBack) {
    CameraQuake::Quake(0.5f, 4, 1);
    h.run(0.5);
    const float shaken = distanceFromHome();
    EXPECT_GT(shaken, 2);

    h.run(1);
    // The offset decays exponentially, so one more second should leave about 1/e, or 0.37, of it.
    EXPECT_NEAR(distanceFromHome() / shaken, std::exp(-1.f), 0.15f);

    CameraRotate::instance->speedCamera = 1000;
    h.step();
    EXPECT_LT(distanceFromHome(), 0.001f) << "a long step lands on the target instead of overshooting";
}

TEST_F(BattleCamera, APauseUndoesTheShakeAndHoldsItUntilTheResume) {
    CameraQuake::Quake(1, 4, 1);
    h.run(0.2);
    engine::setTimeScale(0);
    CameraQuake::instance->PauseCam();
    // Game time stands still here, so the return home can't depend on it.
    h.run(2);
    EXPECT_LT(distanceFromHome(), 0.001f);

    engine::setTimeScale(1);
    CameraQuake::instance->ResumeCam();
    h.run(0.3);
    EXPECT_GT(distanceFromHome(), 1);
}

TEST_F(BattleCamera, FliesThroughPosesThatAreEachMeasuredFromTheStart) {
    const glm::vec3 pivot = camera.object().toWorld({0, 0, 500});
    // Turns the home position about a point 500 units ahead of the camera. As both poses count
    // from home, the second ends at 10 degrees and not at 40 + 10 = 50.
    const auto turnedBy = [&](float degrees) { return pivot + engine::fromEuler({0, degrees, 0}) * (home - pivot); };
    const std::array<glm::vec2, 2> turns{{{40, 0}, {10, 0}}};
    CameraRotate::instance->GenerateNewPosition(turns, 2);

    h.run(1);
    EXPECT_LT(glm::distance(CameraRotate::CurrentPosition(), turnedBy(40)), 10);
    h.run(3);
    EXPECT_LT(glm::distance(CameraRotate::CurrentPosition(), turnedBy(10)), 10);
    EXPECT_LT(engine::angleBetween(camera.object().forward(), pivot - CameraRotate::CurrentPosition()), 1);

    CameraRotate::TurnOn();
    h.run(8);
    EXPECT_LT(distanceFromHome(), 0.1f);
}

TEST_F(BattleCamera, ATabletBootsInItsOwnPoseAndFightsInTheOrthographicOne) {
    CameraRotate::instance->perspective = engine::createObject("Tablet pose");
    CameraRotate::SetOrthoiPad();
    EXPECT_EQ(camera.orthographicSize, 230);
    // The new pose object lies at the origin, so a position near zero shows that the camera took
    // it over.
    EXPECT_LT(glm::length(CameraRotate::CurrentPosition()), 0.001f);

    CameraRotate::CameraResetPosition();
    EXPECT_LT(distanceFromHome(), 0.001f);
}

}  // namespace
}  // namespace arkon
