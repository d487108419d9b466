#pragma once

#include "units/shots/EnemyShot.h"

namespace arkon {

class SplashDamage;

/// A soldier's one projectile, which flies to the wall, bursts there and comes back to him to be used again.
class SoldierShot : public EnemyShot {
public:
    float time = 0;  ///< Seconds of flight.

    /// In flight.
    bool Ready() const { return ready; }

    /// Shows it in `holder`, turned as that is.
    void PutIn(engine::SceneObject& holder, float scale = 1);

protected:
    /// Sets it free, facing straight across the field to `z`, and has DoDamage called at the end of the flight.
    void TakeOff(float z);
    /// Hits the tower, sets off a copy of `splash` at `centre`, and hides.
    void Burst(const SplashDamage& splash, glm::vec3 centre);

private:
    bool ready = false;
};

}  // namespace arkon
