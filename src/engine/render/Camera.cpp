/*
 * Converts between screen pixels and world space, and builds the matrix for drawing. The
 * conversions and the orthographic projection share halfViewAt, so picking agrees with what is
 * drawn. A camera joins the shared list when enabled and leaves it when disabled, and main()
 * searches that list.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Device.h"
#include "engine/render/Drawables.h"

namespace engine {

Ref<Camera> Camera::main() {
    Ref<Camera> found;
    drawables().cameras.forEach([&](Camera& camera) {
        // The loop runs on after a match, so `!found` is what keeps the first of several main
        // cameras.
        if (camera.isMain && !found) found = camera;
    });
    return found;
}

glm::vec2 Camera::pixelSize() const {
    return device().size();
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

glm::vec2 Camera::halfViewAt(float distance) const {
    // At 60 degrees and distance 10 the half height is 10 * tan(30), about 5.77. An orthographic
    // view is equally high at every distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
    return {height * aspect(), height};
}

Ray Camera::screenRay(glm::vec2 screenPoint) const {
    const glm::vec3 origin = screenToWorld({screenPoint, nearClip});
    if (orthographic) return {origin, object().forward()};
    const glm::vec2 slope = (screenPoint / pixelSize() * 2.0f - 1.0f) * halfViewAt(1);
    return {origin, object().rotation() * glm::normalize(glm::vec3(slope, 1))};
}

glm::vec3 Camera::screenToWorld(glm::vec3 screenPoint) const {
    const glm::vec2 across = (glm::vec2(screenPoint) / pixelSize() * 2.0f - 1.0f) * halfViewAt(screenPoint.z);
    return object().position() + object().rotation() * glm::vec3(across, screenPoint.z);
}

glm::vec3 Camera::worldToViewport(glm::vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the camera's rotation.
    const glm::vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    const glm::vec2 half = halfViewAt(seen.z);
    // In perspective a point level with the camera has no height to divide by. Behind the camera
    // the half sizes are negative and x and y come out mirrored, so callers have to look at z.
    if (half.y == 0) return {0, 0, seen.z};
    return {glm::vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

glm::vec3 Camera::worldToScreen(glm::vec3 point) const {
    return worldToViewport(point) * glm::vec3(pixelSize(), 1);
}

View Camera::view() const {
    const SceneObject& eye = object();
    const glm::vec2 half = halfViewAt(nearClip);
    const glm::mat4 projection = orthographic
                                     ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                     : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
    // The translation is applied to a point first, then the rotation. The object's scale is left
    // out.
    const glm::mat4 toEye = glm::translate(glm::mat4_cast(glm::conjugate(eye.rotation())), -eye.position());
    return {projection * toEye, eye.position(), eye.right(), eye.up(), eye.forward(), orthographic};
}

void Camera::onEnable() {
    drawables().cameras.add(*this);
}

void Camera::onDisable() {
    drawables().cameras.remove(*this);
}

}  // namespace engine
