#pragma once

#include <array>
#include <span>

#include "engine/Resettable.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace arkon {

/// Keeps the battle camera in its pose: it eases toward a follow target, which also undoes every shake.
class CameraRotate : public engine::Component {
public:
    static inline engine::Ref<CameraRotate> instance;
    static constexpr float iPadOrthoSize = 230;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::SceneObject> ortho;            ///< The phone's pose, and that of every orthographic battle.
    engine::Ref<engine::SceneObject> perspective;      ///< The tablet's pose.
    engine::Ref<engine::SceneObject> aroundTransform;  ///< The pivot of Follow; optional.
    float speedCamera = 1;                             ///< The share of the way to the target covered in a second.
    float zoomSpeedAtStartLevel = 0;                   ///< Seconds that a battle's opening zoom takes.

    void onCreate() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

    /// Chooses the set-up for the class of device.
    static void CheckCameraType();
    static void SetOrtho();
    static void SetOrthoiPad();
    static void SetPerspective();
    /// Snaps the camera and its target to the pose that goes with the projection.
    static void CameraResetPosition();

    static void TurnOn();
    static void TurnOff();
    static glm::vec3 CurrentPosition();
    static bool IsTurnedOn() { return turnOn; }
    /// The orthographic size that the camera started with, at which the opening zoom ends.
    static float GetOrthoSize() { return instance->orthoStarSize; }

    /// Swings the target from the start pose round the pivot: `axes.x` degrees about y, then `axes.y` about z.
    void Follow(glm::vec3 axes);
    /// Flies for `time` seconds round the point that the camera looks at, by angles as for Follow.
    void GenerateNewPosition(glm::vec2 axes, float time);
    /// The same through several poses, evenly spaced in time and each measured from the present one.
    void GenerateNewPosition(std::span<const glm::vec2> axes, float time);

    static glm::vec3 FindVector3(glm::vec3 start, glm::vec3 end, float percent);
    // The camera has no motion blur to show; only the wish for it is kept.
    static void SetMotionBlur(bool turn) { blurOn = turn; }
    static bool IsBlur() { return blurOn; }
    static void TurnBlur(bool /*turn*/) {}
    static void SetMotionBlurFor(float time);
    void CallOffBlur();

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation = engine::kNoRotation;

        static Pose Of(const engine::SceneObject& object);
        void GiveTo(engine::SceneObject& object) const;
        Pose Swung(glm::vec3 pivot, glm::vec2 degrees) const;
    };

    void AddKey(float time, const Pose& pose);
    void StepAlongCurves();
    void StepTowardTarget();

    static inline engine::Resettable<bool> turnOn{false};
    static inline engine::Resettable<bool> blurOn{false};

    Pose start;
    Pose follow;
    glm::vec3 around;
    float orthoStarSize = 0;

    std::array<engine::Curve, 3> positionCurve;
    std::array<engine::Curve, 4> rotationCurve;
    float curveTime = 0;
    float curveCurrentTime = 0;
    bool followCurve = false;
};

}  // namespace arkon
