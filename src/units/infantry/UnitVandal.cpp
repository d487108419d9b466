/*
 * Gives one class of soldier its own answers where Infantry leaves a choice: it strikes on
 * touching a trigger, and has its own laser odds, fall clip, torso size and way to call a rescuer.
 */
#include "units/infantry/UnitVandal.h"

#include "battle/effects/CommonResources.h"
#include "engine/Log.h"
#include "engine/scene/Template.h"
#include "units/infantry/UnitVandalHelper.h"

namespace arkon {

void UnitVandal::onTriggerEnter(engine::Collider& other) {
    if (ArrivesAt(other)) OnFind();
}

void UnitVandal::TakeLaser(ILaserDealer& /*dealer*/) {
    // Of 100 rolls, 5 do nothing, 16 go to each of the next five cuts, and 15 burst it.
    static constexpr CutBand kBands[]{{4, Cut::Nothing}, {20, Cut::Halves},       {36, Cut::Burn}, {52, Cut::Torso},
                                      {68, Cut::Legs},   {84, Cut::LegsAndTorso}, {99, Cut::Burst}};
    // A frozen soldier is shattered by the check itself.
    if (!CheckDeath() || IsDead() || isIgnite) return;
    engine::logInfo("TakeLaser called..");
    CutApart(kBands);
}

std::string UnitVandal::FallClip() const {
    return isRocketLauncherPilot ? DirectedFallClip() : Infantry::FallClip();
}

glm::vec3 UnitVandal::TorsoScale(TorsoCause cause) const {
    constexpr float kBlastSwelling = 0.2f;  ///< Added on each axis.
    if (cause == TorsoCause::Blast) return Infantry::TorsoScale(cause) + kBlastSwelling;
    if (cause == TorsoCause::LaserAlone) return CommonResources::instance->body->localScale();
    return Infantry::TorsoScale(cause);
}

void UnitVandal::CallHelp() {
    // Once helper is set, Infantry::Fall may leave the getting up to the rescuer.
    helper = engine::instantiate(*CommonResources::instance->unitVandalHelper);
    helper->AnswerCall(*this);
}

}  // namespace arkon
