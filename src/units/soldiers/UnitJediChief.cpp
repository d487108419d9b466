/*
 * Adds a repeating aura pulse to the sword fighter, buffing units near him. The pulse runs as a
 * UIAnimation call, so the StopAllCalls in SurviveHit ends it too.
 */
#include "units/soldiers/UnitJediChief.h"

#include "battle/level/SceneTag.h"
#include "core/timing/UIAnimation.h"
#include "engine/scene/Template.h"

namespace arkon {

void UnitJediChief::Load() {
    UnitJedi::Load();
    UIAnimation::DoCallsEveryFrame(*this, [this] { AuraEffect(); }, auraEffectTime);
}

void UnitJediChief::AuraEffect() {
    if (IsDead()) return;
    int currentBuffCount = 0;
    for (const auto& candidate : SceneTag::FindActiveAiControllerNear(Position(), radiusAura)) {
        const auto unit = candidate->get<JediChiefAuraEffectable>();
        // Units that refuse the buff take up none of the five places.
        if (!unit || !unit->AllowBuff()) continue;
        unit->AddEffect(auraEffectTime, buffPercent, *auraView);
        if (++currentBuffCount == maxBuffCount) return;
    }
}

}  // namespace arkon
