#pragma once

#include "units/soldiers/UnitJedi.h"

namespace arkon {

/// The aura leader: a sword fighter who makes those around him hit harder, until a blow or a bolt first hits him.
class UnitJediChief : public UnitJedi {
public:
    static constexpr int maxBuffCount = 5;

    engine::Ref<engine::Template> auraView;  ///< Shown on each unit that he buffs.
    float auraEffectTime = 1;                ///< Seconds between pulses, and of each buff.
    float radiusAura = 300;
    float buffPercent = 1.25f;

    /// One pulse: the first five willing units near him are buffed.
    void AuraEffect();

protected:
    void Load() override;
};

}  // namespace arkon
