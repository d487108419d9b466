#pragma once

#include <vector>

#include "core/audio/AudioSourceRK.h"
#include "units/remains/IDeathView.h"
#include "units/shots/FlightPath.h"

namespace arkon {

/// A dead flyer that tumbles to the ground and bursts there.
class FlyUnitFallDeath : public engine::Component, public IDeathView {
public:
    enum Sound { Burst, Fall };

    float timeToFall = 1;
    float rangeNoise = 100;                       ///< The farthest that it drifts along x and along z.
    float angleNoise = 180;                       ///< The most that it turns, in degrees.
    engine::Ref<engine::Template> explosionView;  ///< Optional.
    std::vector<AudioClip> clips;                 ///< By Sound; it may be short.

    void SetTimeToFall(float fallTime) { timeToFall = fallTime; }

    bool IsStart() const override { return showDeath; }
    bool Dead() const override { return false; }
    engine::SceneObject& DeathView() const override { return object(); }
    void ShowDeath() override;
    void Die() override;

    void onUpdate() override;

private:
    FlightPath vector3;
    FlightPath angles3;
    float aniTime = 0;
    bool showDeath = false;
};

}  // namespace arkon
