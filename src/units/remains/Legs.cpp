/*
 * Walks the legs forward with a run clip for ragDollRunTime seconds, then hands over to the
 * ragdoll, which outlasts this object. Without a run the handover is immediate.
 */
#include "units/remains/Legs.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterMover.h"
#include "menus/options/OptionsMenuRK.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr float kRunClipSpeed = 2.5f;

}  // namespace

void Legs::Show(bool run) {
    if (!run) return Collapse();
    animationLegs->object().setActive(true);
    animationLegs->setSpeed("run", kRunClipSpeed);
    ragdoll->object().setActive(false);
    if (!OptionsMenuRK::IsAllowBlood()) blood->stop();
    stateRun = true;
    callAfter(ragDollRunTime, &Legs::Collapse);
}

void Legs::onUpdate() {
    if (stateRun) cc->walk(object().forward() * speed);
}

void Legs::Collapse() {
    // Detached first, because this object is destroyed below while the ragdoll still has its own
    // fade to play.
    remains::Release(ragdoll->object());
    ragdoll->Collapse();
    animationLegs->object().setActive(false);
    stateRun = false;
    object().destroy();
}

}  // namespace arkon
