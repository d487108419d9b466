/*
 * Builds the ground, a tilted light and an orthographic main camera, and hands back the camera for
 * the caller to adjust.
 */
#include "gallery/Backdrop.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace gallery {

using namespace engine;

Camera& addBackdrop(float halfHeight) {
    const auto grass = Material::make(Shader::Lit, {}, rgb(0x6f9150));
    grass->rim = 0;
    createObject("Ground").add<MeshRenderer>(Mesh::floor(glm::vec2(5 * halfHeight), 40), grass);

    SceneObject& sun = createObject("Sun");
    sun.setRotation(fromEuler({48, 25, 0}));
    sun.add<Light>().intensity = 1.4f;

    SceneObject& eye = createObject("Camera");
    eye.setRotation(fromEuler({35, 90, 0}));
    // Needs the rotation first, as forward() follows from it. Backing off along the view keeps the
    // origin in the centre, and an orthographic picture doesn't shrink with distance.
    eye.setPosition(eye.forward() * -1000.0f);
    Camera& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.orthographicSize = halfHeight;
    return camera;
}

}  // namespace gallery
