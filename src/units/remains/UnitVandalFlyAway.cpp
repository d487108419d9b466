/*
 * Flings a detached body along z with one impulse, fades its skin and destroys it once time is up.
 * ShowDeath sets all of this going.
 */
#include "units/remains/UnitVandalFlyAway.h"

#include "battle/effects/CommonResources.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "units/base/AiControll.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr int kLeastImpulse = 3000;
constexpr int kMostImpulse = 3999;
constexpr int kImpulsePerPower = 100;
constexpr float kSoundTime = 3;

}  // namespace

void UnitVandalFlyAway::ShowDeath() {
    object().setParent({});
    isStart = true;

    // A tower power of 5 adds 500, so the force lies between 3500 and 4499.
    force = static_cast<float>(engine::looksRandom().whole(kLeastImpulse, kMostImpulse) +
                               kImpulsePerPower * AiControll::TowerPower());
    // Picks the sign that points away from the tower on whichever side the body is.
    const bool isBeyondTower = object().position().z >= AiControll::TowerPosition().z;
    object().get<engine::Body>()->addImpulse({0, 0, isBeyondTower ? force : -force});
    SoundRK::CreateSound(CommonResources::Clip(EffectSound::FlyAway), false, kSoundTime, AiControll::audioVolume);

    BeginPhase();
    // With time 7 the fade is over after 5.6 seconds, and the body stays unseen until Die.
    callAfter(time, &UnitVandalFlyAway::Die);
}

void UnitVandalFlyAway::BeginPhase() {
    if (const auto skin = object().getInTree<engine::SkinnedRenderer>()) {
        remains::FadeOut(*this, *skin, remains::kFadeShare * time);
    }
}

void UnitVandalFlyAway::Die() {
    dead = true;
    object().destroy();
}

}  // namespace arkon
