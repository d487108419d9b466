#pragma once

#include "engine/Resettable.h"
#include "specials/SpecialContinious.h"

namespace arkon {

class Shield;

/// Keeps all harm from the tower for a time, under a force field.
class SpecialShield : public SpecialContinious {
public:
    static inline engine::Resettable<bool> shieldOn{false};
    static inline engine::Ref<SpecialShield> instance;

    void Init() { instance = this; }
    void TurnOn() override;
    void OnTurnOff() override;
    void Clear() override;

    /// Closes the force field ahead of time.
    void HideShieldVfx();

private:
    /// Sends the soldiers that stopped at the shield on to the wall.
    void RetargetEnemies();

    enum Clip { Hum, Up, Down };

    engine::Ref<Shield> shGO;
};

}  // namespace arkon
