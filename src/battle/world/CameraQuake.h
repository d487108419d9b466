#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Shakes its object by a random walk. Pulling it back is left to CameraRotate.
class CameraQuake : public engine::Component {
public:
    static inline engine::Ref<CameraQuake> instance;

    void onCreate() override { instance = this; }
    void onStart() override;

    /// One shake, to end it before its time.
    using Shake = std::shared_ptr<bool>;

    /// Steps of up to `qAmpl` units on each axis, every frame for `qTime` seconds. `freq` is only logged.
    static Shake Quake(float qTime, float qAmpl, float freq);
    Shake AddQuake(float qTime, float qAmpl, float freq);
    /// Ends this shake alone.
    static void Calm(const Shake& shake);

    /// Puts the object back where it started and holds it there.
    void PauseCam();
    void ResumeCam() { activeQuake = true; }

private:
    void Jolt(float amplitude);

    bool activeQuake = true;
    glm::vec3 resetPos;
    glm::quat resetAngle = engine::kNoRotation;
};

}  // namespace arkon
