/*
 * Plays two parts, told apart by `isBolt`: the player's bolt, which runs the inherited channel and
 * fills the pool, and a link, which StrikeAsLink sets up for a single blow. DoDamage throws the
 * first link, and each link throws the next from SelfDestroy until `bolts` runs out or NextVictim
 * finds nobody. The pool is static, so all the player's bolts fill the same one.
 */
#include "battle/weapons/WeaponChainLightning.h"

#include "battle/damage/XTime.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

constexpr float kShortestLink = 10;
constexpr float kLinkTime = 0.25f;         ///< Real seconds that a link shows.
constexpr float kLinkChannelTime = 0.05f;  ///< What a link's victim is told that it was held for.

}  // namespace

void WeaponChainLightning::setSettings(const std::string& name) {
    WeaponLightning::setSettings(name);
    needEnergyToSpawn = XMLTest::GetFloat(name, "EnergyNeed");
    boltDamageAdd = XMLTest::GetFloat(name, "BoltDamageKoef");
    bolts = XMLTest::GetInt(name, "Bolts");
    range = XMLTest::GetFloat(name, "BoltRange");
}

void WeaponChainLightning::AddToTouchTracker() {
    if (!isBolt) WeaponLightning::AddToTouchTracker();
}

void WeaponChainLightning::onStart() {
    if (!isBolt) StartSounds(ChainStrike);
}

void WeaponChainLightning::Updating() {
    if (isBolt) return;
    WeaponLightning::Updating();
    // With a cost of 10 and two live bolts, each adds 5 a second, so the pool gains 10 a second,
    // just as with one.
    if (ArkonScript::instance->lightningsCount > 0) *energySpawn += ShareOf(energyCost * XTime::DeltaTime());
}

void WeaponChainLightning::OnHit(engine::SceneObject& hit) {
    if (isBolt) return;
    WeaponLightning::OnHit(hit);
    if (const auto unit = hit.get<IChainHittable>()) unit->SetHitByChain(true);
}

void WeaponChainLightning::DoDamage() {
    WeaponLightning::DoDamage();
    // With nobody in reach the pool stays full, and the next damage step tries again.
    if (*energySpawn >= *needEnergyToSpawn && SpawnBolt()) energySpawn = 0;
}

bool WeaponChainLightning::SpawnBolt() {
    const auto victim = bolts > 0 ? NextVictim() : nullptr;
    if (!victim) return false;
    // The copy takes over `bolts`, `damage` and `target`, so it starts where this one struck. From
    // 3 bolts the links hold 2, 1 and 0, and the last throws nothing.
    engine::instantiate(*this, {.position = target}).StrikeAsLink(*victim);
    SoundRK::PlayOnce(audioClips.at(Link));
    return true;
}

engine::Ref<AiControll> WeaponChainLightning::NextVictim() const {
    engine::Ref<AiControll> nearest;
    float best = range;
    for (const auto& candidate : SceneTag::FindActiveAiControllerNear(target, range)) {
        const auto unit = candidate->get<AiControll>();
        const glm::vec3 place = candidate->position();
        if (!unit || !unit->IsVisible() || unit->IsHittedByLightning() || unit->HitByChain() ||
            !AiControll::IsSeeByMainCamera(place))
            continue;
        const float distance = glm::distance(place, target);
        // `best` starts at the range and shrinks: of units 300 and 500 away the first wins, and
        // one within 10 is passed over.
        if (distance > kShortestLink && distance < best) {
            best = distance;
            nearest = unit;
        }
    }
    return nearest;
}

void WeaponChainLightning::StrikeAsLink(AiControll& victim) {
    isBolt = true;
    --bolts;
    // Grows from link to link: 100 damage with a share of 0.2 gives 120, then 144.
    damage *= 1 + *boltDamageAdd;
    stTime = engine::gameTime();
    object().setTag(engine::kUntagged);
    scoll->setEnabled(false);
    // Must precede the aim, which would otherwise drag the earlier bolt's sparks to this victim.
    BecomeLoneStrand();
    ShootToTarget(victim.object().position());
    engine::instantiate(*boltHitEffectPrefab, {.position = ImpactPoint()});

    victim.SetHitByChain(true);
    victim.LoseLife(damage);
    victim.TakeChannelDamage(*this);
    if (victim.IsLive() && !victim.IsDead()) victim.StopTakeChannelDamage(*this, kLinkChannelTime);
    taker = victim;
    // The delay runs in game time, so at half speed 0.125 game seconds make 0.25 real ones.
    callAfter(kLinkTime * engine::timeScale(), &WeaponChainLightning::SelfDestroy);
}

void WeaponChainLightning::SelfDestroy() {
    SpawnBolt();
    object().destroy();
}

void WeaponChainLightning::onDestroy() {
    if (!IsGameRunning()) return;
    // A link was never counted as a shot, so it must skip the inherited ending, which lowers the
    // count and may report a miss.
    if (isBolt) {
        ReleaseTaker();
        return;
    }
    // Tested first, because the inherited ending clears a living taker.
    if (taker) SoundRK::PlayOnce(audioClips.at(Release));
    WeaponLightning::onDestroy();
}

}  // namespace arkon
