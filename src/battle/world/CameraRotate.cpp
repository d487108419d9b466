/*
 * Moves the battle camera toward the pose in follow, or along curves while a flight is on. Follow
 * and the static calls change that target or the camera itself, and onUpdate does the rest in each
 * frame. A flight writes its poses into follow too, so easing takes over from where it ends. The
 * static calls that touch the camera go through instance, which onCreate has to set first.
 */
#include "battle/world/CameraRotate.h"

#include "battle/tower/ArkonScript.h"
#include "core/device/TextureSelector.h"
#include "core/timing/UIAnimation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

/// How far ahead of the camera lies the point that it flies round.
constexpr float kOrbitDistance = 500;
constexpr float kBlurFadeSeconds = 0.5f;

}  // namespace

CameraRotate::Pose CameraRotate::Pose::Of(const engine::SceneObject& object) {
    return {object.position(), object.rotation()};
}

void CameraRotate::Pose::GiveTo(engine::SceneObject& object) const {
    object.setPosition(position);
    object.setRotation(rotation);
}

// Turns the place and the facing together, so the pivot keeps its position in the view. The
// right-hand factor acts first: y, then z. With the pivot at the origin, 180 degrees about y take
// (0, 0, -500) to (0, 0, 500).
CameraRotate::Pose CameraRotate::Pose::Swung(glm::vec3 pivot, glm::vec2 degrees) const {
    const glm::quat turn = engine::fromEuler({0, 0, degrees.y}) * engine::fromEuler({0, degrees.x, 0});
    return {pivot + turn * (position - pivot), turn * rotation};
}

void CameraRotate::onStart() {
    if (aroundTransform) around = aroundTransform->position();
    follow = start = Pose::Of(object());
    orthoStarSize = mainCamera->orthographicSize;
}

void CameraRotate::onUpdate() {
    if (followCurve) {
        StepAlongCurves();
    } else {
        StepTowardTarget();
    }
}

void CameraRotate::StepTowardTarget() {
    // A share of what is left, not of the whole way: at speed 1, a frame of 0.02 seconds covers
    // 2%. The clamp keeps a long frame from overshooting the target.
    const float share = engine::clamp01(speedCamera * engine::frameTime());
    const auto [position, rotation] = Pose::Of(object());
    // A quaternion and its negative are the same rotation. Taking the one on the near side makes
    // the blend go the short way round and keeps it clear of zero length, which could not be
    // normalized.
    const glm::quat nearerTwin = glm::dot(rotation, follow.rotation) < 0 ? -follow.rotation : follow.rotation;
    const Pose eased{glm::mix(position, follow.position, share),
                     glm::normalize(glm::lerp(rotation, nearerTwin, share))};
    eased.GiveTo(object());
}

void CameraRotate::StepAlongCurves() {
    for (int i = 0; i < std::ssize(positionCurve); ++i)
        follow.position[i] = positionCurve[i].evaluate(curveCurrentTime);
    for (int i = 0; i < std::ssize(rotationCurve); ++i)
        follow.rotation[i] = rotationCurve[i].evaluate(curveCurrentTime);
    // The four parts are interpolated separately, which does not keep the length at 1 as a
    // rotation needs.
    follow.rotation = glm::normalize(follow.rotation);
    follow.GiveTo(object());
    curveCurrentTime += engine::frameTime();
    followCurve = curveCurrentTime <= curveTime;
}

void CameraRotate::CheckCameraType() {
    if (TextureSelector::IsPhone()) {
        SetOrtho();
    } else {
        SetOrthoiPad();
    }
}

// Places the object without changing follow. After onStart, easing would draw it back to the old
// target unless that is set as well, as CameraResetPosition does.
void CameraRotate::SetOrtho() {
    instance->mainCamera->orthographic = true;
    Pose::Of(*instance->ortho).GiveTo(instance->object());
}

void CameraRotate::SetOrthoiPad() {
    instance->mainCamera->orthographic = true;
    instance->mainCamera->orthographicSize = iPadOrthoSize;
    Pose::Of(*instance->perspective).GiveTo(instance->object());
}

void CameraRotate::SetPerspective() {
    instance->mainCamera->orthographic = false;
    Pose::Of(*instance->perspective).GiveTo(instance->object());
}

void CameraRotate::CameraResetPosition() {
    instance->follow = Pose::Of(instance->mainCamera->orthographic ? *instance->ortho : *instance->perspective);
    instance->follow.GiveTo(instance->object());
}

void CameraRotate::TurnOn() {
    instance->follow = instance->start;
    turnOn = true;
}

void CameraRotate::TurnOff() {
    // During shutdown the camera is left untouched, and only the flag is cleared.
    const bool quitting = ArkonScript::instance && ArkonScript::instance->ShutDown();
    if (!quitting) instance->follow = instance->start;
    turnOn = false;
}

glm::vec3 CameraRotate::CurrentPosition() {
    return instance->object().position();
}

// Here percent is a fraction and is not clamped: between 0 and 200, 0.25 gives 50 and 1.5 gives
// 300.
glm::vec3 CameraRotate::FindVector3(glm::vec3 start, glm::vec3 end, float percent) {
    return start + (end - start) * percent;
}

// Measured from start, so calls do not add up: 10 degrees asked for twice remain 10. The z of axes
// is dropped.
void CameraRotate::Follow(glm::vec3 axes) {
    follow = start.Swung(around, axes);
}

void CameraRotate::GenerateNewPosition(glm::vec2 axes, float time) {
    GenerateNewPosition(std::span(&axes, 1), time);
}

void CameraRotate::GenerateNewPosition(std::span<const glm::vec2> axes, float time) {
    positionCurve = {};
    rotationCurve = {};
    curveCurrentTime = 0;
    curveTime = time;
    followCurve = true;

    // Taken from follow rather than from the object, so a shake in progress does not shift the
    // flight.
    const glm::vec3 pivot = follow.position + follow.rotation * engine::kForward * kOrbitDistance;
    AddKey(0, follow);
    // Three poses in 6 seconds get their keys at 2, 4 and 6, after the present pose at 0.
    for (std::size_t k = 0; k < axes.size(); ++k) AddKey(time / axes.size() * (k + 1), follow.Swung(pivot, axes[k]));
}

void CameraRotate::AddKey(float time, const Pose& pose) {
    for (int i = 0; i < std::ssize(positionCurve); ++i) positionCurve[i].addKey(time, pose.position[i]);
    for (int i = 0; i < std::ssize(rotationCurve); ++i) rotationCurve[i].addKey(time, pose.rotation[i]);
}

void CameraRotate::SetMotionBlurFor(float time) {
    if (!blurOn) instance->callAfter(time, &CameraRotate::CallOffBlur);
}

void CameraRotate::CallOffBlur() {
    UIAnimation::NewUpdate(*this, {}, {}, {}, kBlurFadeSeconds);
}

}  // namespace arkon
