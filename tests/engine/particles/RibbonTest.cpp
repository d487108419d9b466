/*
 * Checks the vertices of lines and trails as a camera looking along the X axis would get them, so
 * that length shows in z and width in y.
 */
#include <gtest/gtest.h>

#include "engine/particles/LineRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "support/Harness.h"

namespace engine {
namespace {

std::vector<BatchVertex> seenAlongX(auto& renderer) {
    Batch batch;
    renderer.append(batch, {.right = -kForward, .up = kUp, .forward = kRight});
    return batch.vertices();
}

TEST(LineRenderer, FollowsItsObjectAndKeepsItsWidthOnScreen) {
    harness::Harness play;
    SceneObject& beam = createObject("Beam");
    beam.setPosition({0, 10, 0});
    beam.setLocalScale(2);
    auto& line = beam.add<LineRenderer>(nullptr, 6);
    line.points[1] = {0, 0, 50};

    const auto corners = seenAlongX(line);
    ASSERT_EQ(corners.size(), 4U);
    // Points are local and follow the object's scale, 50 * 2 = 100, while the width stays 6. The
    // two end corners lie evenly about the object's height of 10.
    EXPECT_EQ(corners[3].position.z, 100);
    EXPECT_EQ(corners[2].position.y + corners[3].position.y, 20);
    EXPECT_EQ(std::abs(corners[2].position.y - corners[3].position.y), 6);
}

TEST(TrailRenderer, ForgetsOldPointsAndDrawsNoStreakAcrossAJump) {
    harness::Harness play;
    auto& trail = createObject("Blade").add<TrailRenderer>();
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            trail.object().move(kForward);
            play.step();
        }
    };
    trail.setTime(0.2f);
    fly(60);
    // The trail holds 0.2 seconds, or 12 frames of one unit each, so its tail is near 60 - 12 =
    // 48. The last vertex belongs to the oldest point.
    EXPECT_NEAR(seenAlongX(trail).back().position.z, 48, 1.1);

    // A time of zero drops the old points before the jump; otherwise the ribbon would stretch from
    // the old place to the new one.
    trail.setTime(0);
    trail.object().setPosition({0, 0, 500});
    trail.setTime(0.2f);
    fly(3);
    EXPECT_EQ(seenAlongX(trail).back().position.z, 501);
}

}  // namespace
}  // namespace engine
