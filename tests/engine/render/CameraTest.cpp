/*
 * Checks that a camera's conversions between screen and world agree with one another and with the
 * matrix used for drawing, and how the main camera is looked up. One pixel goes through the
 * conversions in both projections, so an error in one shows as a disagreement with the rest.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace engine {
namespace {

TEST(Camera, RaysScreenPointsAndTheDrawnViewAgree) {
    harness::Harness play;
    Camera& camera = createObject("Camera").add<Camera>();
    camera.object().setPosition({-300, 400, 100});
    camera.object().setRotation(fromEuler({40, 90, 0}));
    camera.orthographicSize = 230;

    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const glm::vec2 pixel(200, 600);
        const Ray ray = camera.screenRay(pixel);
        const glm::vec3 point = ray.at(500);
        // Rays start on the near plane, so their depth there is nearClip and not 0.
        EXPECT_NEAR(camera.worldToScreen(ray.origin).z, camera.nearClip, 1e-3);
        EXPECT_LT(glm::distance(glm::vec2(camera.worldToScreen(point)), pixel), 0.1f);
        EXPECT_LT(glm::distance(camera.screenToWorld(camera.worldToScreen(point)), point), 0.01f);
        EXPECT_GT(point.z, 100) << "looking along +x, the left of the screen is +z";

        const glm::vec4 clip = camera.view().viewProjection * glm::vec4(point, 1);
        // Dividing by w gives -1 to 1 across the picture, which is shifted to 0 to 1 and scaled to
        // pixels.
        EXPECT_LT(glm::distance((glm::vec2(clip) / clip.w + 1.0f) / 2.0f * camera.pixelSize(), pixel), 0.1f);
        EXPECT_LT(camera.worldToViewport(ray.at(-50)).z, 0);
    }
}

TEST(Camera, TheMainOneIsFoundOnlyWhileItRuns) {
    harness::Harness play;
    // Runs without being marked, which shows that no other camera stands in for the main one.
    createObject("Other").add<Camera>();
    Camera& main = createObject("Main").add<Camera>();
    main.isMain = true;
    EXPECT_EQ(Camera::main().get(), &main);
    main.setEnabled(false);
    EXPECT_FALSE(Camera::main());
}

}  // namespace
}  // namespace engine
