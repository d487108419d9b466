/*
 * Puts rays, lines, spheres and overlap queries to the physics world and compares the hits with
 * distances worked out by hand. No frame passes between building and asking, so a query has to see
 * the latest positions, scales and switches at once.
 */
#include "Playground.h"

namespace engine::test {
namespace {

using Queries = Playground;

TEST_F(Queries, RaysFromAfarLandExactlyOnTheGround) {
    addGround();
    // Has length 1, so starting 1200 of it before the target makes the expected distance 1200,
    // within the range of 1500.
    const glm::vec3 direction = directionOf({1, -1, 0.1f});
    for (int x = -700; x <= 700; x += 100) {
        for (int z = -700; z <= 700; z += 100) {
            const glm::vec3 target(x, 0, z);
            const auto hit = castRay({target - direction * 1200.0f, direction}, 1500);
            ASSERT_TRUE(hit);
            EXPECT_THAT(hit->point, isNear(target));
            EXPECT_THAT(hit->normal, isNear(kUp));
            EXPECT_NEAR(hit->distance, 1200, 0.05f);
        }
    }
}

TEST_F(Queries, CastsRespectOrderRangeLayersAndWhereTheyStart) {
    Collider& far = addBoxCollider(place("Far", {0, 0, 300}), glm::vec3(20));
    far.object().setLayer(31);
    Collider& walker = addWalker({0, -20, 100});
    Body& ball = addBall({0, 0, 200});
    const Ray ray{{0, 0, 0}, kForward};

    // The ray meets the walker at 92, the ball at 195 and the box at 290, nearest first. The count
    // is asserted because the next lines index the result.
    const auto hits = castRayThrough(ray, 1000);
    ASSERT_EQ(hits.size(), 3);
    EXPECT_NEAR(hits[0].distance, 92, 0.05f);
    EXPECT_EQ(hits[1].collider->body().get(), &ball);
    EXPECT_EQ(castRay(ray, 1000, maskOf(31))->collider.get(), &far);
    EXPECT_FALSE(castRay(ray, 91));
    EXPECT_FALSE(castLine({0, 0, 100}, {0, 0, 150})) << "starts inside the walker";
    EXPECT_FALSE(castLine({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(castRay({{11, 0, 0}, kForward}, 1000));
    // At x = 11 a bare ray passes the box's side at 10, but a radius of 4 reaches in to 7, within
    // the walker's 8.
    EXPECT_EQ(castSphere({{11, 0, 0}, kForward}, 4, 1000)->collider.get(), &walker);

    // Seen from z = 250, the box begins 40 away and the ball 45 away.
    EXPECT_EQ(collidersWithin({0, 0, 250}, 41).size(), 1);
    EXPECT_EQ(collidersWithin({0, 0, 250}, 46).size(), 2);

    walker.setEnabled(false);
    ball.object().setActive(false);
    EXPECT_EQ(castRay(ray, 1000)->collider.get(), &far);
}

TEST_F(Queries, CollidersFollowTheScaleAndTurnOfTheirObject) {
    SceneObject& object = place("Log", {100, 0, 0});
    // The scale takes length and centre times 3, to 60 and 30, and the radius times the larger of
    // 2 and 1, to 4. The capsule then covers 0 to 60 along its own z, which the turn lays along +x
    // from 100 to 160.
    CapsuleCollider& log = addCapsuleCollider(object, 2, 20, {0, 0, 10});
    log.axis = kForward;
    object.setLocalScale({2, 1, 3});
    object.setRotation(fromEuler({0, 90, 0}));
    EXPECT_THAT(log.bounds().min, isNear({100, -4, -4}));
    EXPECT_THAT(log.bounds().max, isNear({160, 4, 4}));
    EXPECT_THAT(castLine({300, 0, 0}, {0, 0, 0})->point, isNear({160, 0, 0}));
}

}  // namespace
}  // namespace engine::test
