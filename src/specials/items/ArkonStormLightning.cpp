/*
 * Ties a lightning bolt to one enemy, holds that enemy still and kills it on DoDamage. SetAi comes
 * first and freezes the target; onUpdate then keeps the bolt's end on it. The bolt destroys itself
 * if it gets no target, if the target disappears, or once it has killed.
 */
#include "specials/items/ArkonStormLightning.h"

#include "battle/tower/ArkonScript.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "units/base/AiControll.h"

namespace arkon {

void ArkonStormLightning::SetAi(const engine::Ref<AiControll>& ai) {
    targetAi = ai;
    if (!ai) return object().destroy();

    object().setPosition(ArkonScript::instance->lightningSource->position());
    ShootToTarget(ai->Position());
    // A blast's victim bursts by a pending call a moment after it: cancelled, he would stand seized for good.
    if (ai->IsLive()) ai->cancelCalls();
    ai->Stop();
    ai->SetAniSpeed(0);
    // Not every enemy need have a collider, so a missing one is passed over.
    if (const auto collider = ai->object().get<engine::Collider>()) collider->setEnabled(false);
}

// Needs a target, so it may be called only after SetAi was given an enemy. The sparks become
// children of the bolt.
void ArkonStormLightning::CreateSparks(const engine::SceneObject& effect) {
    engine::instantiate(effect,
                        {.position = targetAi->Position(), .rotation = engine::kNoRotation, .parent = object()});
}

void ArkonStormLightning::onUpdate() {
    if (targetAi)
        ShootToTarget(targetAi->Position());
    else
        object().destroy();
}

void ArkonStormLightning::DoDamage() {
    // If the target is already dead the bolt stays for now; onUpdate removes it when the enemy's
    // object is gone.
    if (!targetAi || !targetAi->IsLive()) return;
    MakeDamage(*targetAi);
    object().destroy();
}

void ArkonStormLightning::MakeDamage(IDamageTaker& taker) {
    // The life is emptied first, so the hit kills whatever damage the bolt itself carries.
    taker.SetLife(0);
    taker.TakeDamage(*this);
}

}  // namespace arkon
