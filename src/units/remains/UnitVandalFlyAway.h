#pragma once

#include "units/remains/IDeathView.h"

namespace arkon {

/// A body that is flung away from the tower and fades. Its object has a Body.
class UnitVandalFlyAway : public engine::Component, public IDeathView {
public:
    float time = 7;           ///< Seconds that it lasts.
    float force = 1000;       ///< Of its push; drawn afresh when it is shown.
    float particleScale = 1;  ///< Set by its unit as it is shown; nothing reads it.

    bool IsStart() const override { return isStart; }
    bool Dead() const override { return dead; }
    engine::SceneObject& DeathView() const override { return object(); }
    void ShowDeath() override;
    void Die() override;
    void SetForce(float forceSet) { force = forceSet; }
    /// Does nothing: the body keeps its size.
    void Scale() {}
    void StopEmit() {}
    /// Fades its body, when it has a skin.
    void BeginPhase();

private:
    bool isStart = false;
    bool dead = false;
};

}  // namespace arkon
