/*
 * Pins down the conventions other code relies on: the handedness and order of rotations, whole
 * number arithmetic at its limits, curve interpolation and the inclusive range of random numbers.
 */
#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
}

TEST(Math, AnglesAreLeftHandedAndApplyZThenXThenY) {
    expectNear(fromEuler({0, 90, 0}) * kForward, kRight);
    expectNear(fromEuler({90, 0, 0}) * kForward, -kUp);
    // Z takes right to up, X takes up to forward and Y takes forward back to right. The reverse
    // order would end at left.
    expectNear(fromEuler({90, 90, 90}) * kRight, kRight);
    expectNear(toEuler(fromEuler({20, 250, -40})), {20, 250, 320});
    // Looking straight up, different angles can describe one turn, so the turned vectors are
    // compared and not the angles.
    expectNear(fromEuler(toEuler(fromEuler({-90, -90, 0}))) * kUp, fromEuler({-90, -90, 0}) * kUp, 2e-3f);
}

TEST(Math, LookRotationFacesAnyDirection) {
    for (const glm::vec3& direction : {kUp, -kUp, -kForward, glm::vec3(3, -2, 1)}) {
        expectNear(lookRotation(direction) * kForward, glm::normalize(direction));
    }
}

TEST(Math, WholeNumberArithmeticIsAlwaysDefined) {
    EXPECT_EQ(divide(7, 0), 0);
    EXPECT_EQ(divide(-7, 2), -3);
    EXPECT_EQ(engine::remainder(7, 0), 7);
    // The plain operator would overflow here, which C++ leaves undefined.
    EXPECT_EQ(engine::remainder(INT_MIN, -1), 0);
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e30), INT_MAX);
    EXPECT_EQ(toInt(NAN), 0);
}

TEST(Curve, PassesSmoothlyThroughItsKeysAndHoldsOutside) {
    Curve curve{{2, 0}, {0, 0}, {1, 10}};
    // A second key at the same time is refused and the first keeps its value. Keys may be given in
    // any order.
    EXPECT_FALSE(curve.addKey(1, 99));
    EXPECT_FLOAT_EQ(curve.evaluate(1), 10);
    EXPECT_NEAR(curve.evaluate(0.99f), 10, 0.01f);  // Level at the peak, where straight lines would meet in a corner.
    EXPECT_FLOAT_EQ(curve.evaluate(-5), 0);
    const Curve line{{0, 0}, {1, 10}};
    EXPECT_FLOAT_EQ(line.evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(line.evaluate(5), 10);
}

TEST(Random, WholeNumbersIncludeBothEnds) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.whole(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace engine
