/*
 * Drains the tower's energy while the bolt lives and deals damage over time to one held victim,
 * `taker`. onTriggerStay sends each contact either to TouchEnemy, which picks the victim and runs
 * DoDamage, or to BeginMiss, which starts a countdown to the bolt's end. Bolts share the tower's
 * `lightningsCount`: AddToTouchTracker raises it, onDestroy lowers it, and ShareOf splits cost and
 * damage by it. A bolt that was never counted must therefore not run this onDestroy.
 */
#include "battle/weapons/WeaponLightning.h"

#include <algorithm>

#include "battle/damage/XTime.h"
#include "battle/effects/LightningNew.h"
#include "battle/effects/LightningSparksControl.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChanger.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/audio/SoundClip.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievmentMain.h"
#include "progression/upgrades/IDamageUpgrade.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

constexpr int kMaxStrands = 3;
constexpr float kMissTime = 0.5f;  ///< Seconds that a bolt lasts on bare ground.
constexpr float kHumVolume = 0.3f;
constexpr float kStrikeVolume = 0.7f;
const engine::Color kFiringTint{0, 1, 0.82f, 1};

/// On the firing glow itself, which the tower wears while a bolt lives and hands its renderer every frame.
void brightenCore() {
    engine::Material& glow = *WeaponChanger::instance->glowEffects[WeaponChanger::FiringGlow];
    glow.setNumber("_ElectricityBrightness", 4.57f);
    glow.setNumber("Power", 5);
}

}  // namespace

int WeaponLightning::GetUpgradeLevel() const {
    return upgrade ? upgrade->level : 1;
}

void WeaponLightning::setSettings(const std::string& name) {
    WeaponBeam::setSettings(name);
    energyCost = XMLTest::GetFloat(name, "EnergyCost");
}

bool WeaponLightning::Check(float energy) {
    // Asks for more than one frame's full cost: at 30 a second and 0.02 seconds a frame, the tower
    // needs over 0.6.
    return energyCost * engine::frameTime() < energy;
}

void WeaponLightning::AddToTouchTracker() {
    ++ArkonScript::instance->lightningsCount;
}

float WeaponLightning::ShareOf(float amount) {
    // Three bolts get 2 each out of 6. The floor of 1 avoids a division by zero when no bolt is
    // counted.
    return amount / static_cast<float>(std::max(1, ArkonScript::instance->lightningsCount));
}

void WeaponLightning::StartSounds(int strikeClip) {
    StartHum(kHumVolume);
    startFireSource = SoundRK::CreateSound(audioClips.at(strikeClip), false, -1, kStrikeVolume);
}

// Aiming

void WeaponLightning::ShootToTarget(glm::vec3 point) {
    WeaponBeam::ShootToTarget(point);
    // Runs on the first aim only, in whole numbers: 3 strands with one counted bolt give 3 / 2 =
    // 1. Updating sets the number anew from then on.
    if (!std::exchange(viewsCreate, true)) {
        SetCountOfLightnings(countOfLightnings / (ArkonScript::instance->lightningsCount + 1));
    }
    lightningView->Refresh(target);
    for (const auto& view : views) view->Refresh(target);
    if (effect) effect->object().setPosition(ImpactPoint());
}

void WeaponLightning::Updating() {
    ArkonScript& tower = *ArkonScript::instance;
    // Each bolt pays only its share, so two drain the tower no faster than one, and the clamp
    // keeps the drain from going below zero.
    if (tower.lightningsCount > 0)
        tower.energy = std::max(0.0f, tower.energy - ShareOf(energyCost * XTime::DeltaTime()));
    if (tower.energy <= 0) object().destroy();
    // Starting from 3 strands, one live bolt shows 3, two show 2 each and three show 1 each.
    SetCountOfLightnings(countOfLightnings - tower.lightningsCount + 1);
}

void WeaponLightning::SetCountOfLightnings(int count) {
    // A count out of range leaves the strands as they are, so a fourth bolt, which would bring 3
    // strands down to 0, changes nothing.
    if (count < 1 || count > kMaxStrands) return;
    // `views` holds only the strands beyond `lightningView`, so a count of 2 leaves one entry
    // here.
    for (; std::ssize(views) >= count; views.pop_back()) views.back()->object().destroy();
    while (std::ssize(views) < count - 1) {
        views.emplace_back(engine::instantiate(*lightningView, {.parent = object()}));
    }
}

void WeaponLightning::BecomeLoneStrand() {
    countOfLightnings = 1;
    SetCountOfLightnings(1);
    // Let go of but not destroyed, because the sparks belong to the bolt that this one was copied
    // from.
    effect = nullptr;
}

// Contacts

void WeaponLightning::onTriggerStay(engine::Collider& other) {
    brightenCore();
    FlareTower();
    TintTower(kFiringTint);
    if (taker && !taker->IsLive()) taker = nullptr;  // Something else has killed it.

    const std::string& tag = other.tag();
    if (tag == tags::kUnit || tag == tags::kDefense || tag == tags::kWounded) {
        TouchEnemy(other.object());
    } else if (tag == tags::kGround || tag == tags::kWall) {
        if (tag == tags::kGround) ScorchGround();
        // The trigger can touch the ground and a victim together, so ground counts as a miss only
        // while nobody is held.
        if (!taker) BeginMiss();
    }
}

void WeaponLightning::onTriggerExit(engine::Collider& other) {
    if (other.tag() == tags::kUnit || other.tag() == tags::kDefense) ReleaseTaker();
}

void WeaponLightning::TouchEnemy(engine::SceneObject& enemy) {
    lightningView->SetForceHit();
    // A bolt swept from bare ground onto an enemy within the half second lives on.
    cancelCall(&WeaponLightning::DestroyMiss);
    // Limits the blow to the change into a hit; later steps on enemies add no more until a miss
    // resets the sparks.
    if (!Sparks().IsHitted()) {
        Sparks().ShowHit(true);
        engine::instantiate(*LightningBlow, {.position = ImpactPoint()});
    }

    // A held victim is kept even when other enemies enter the trigger, so the bolt does not hop
    // about in a crowd.
    if (!taker) {
        lightningView->SetForceNormal();
        if (CanTake(enemy)) {
            taker = enemy.get<IChannelDamageTaker>();
            OnHit(enemy);
        }
    }
    // Each enemy in the trigger strikes the held one again in this step: a crowd makes the bolt stronger.
    DoDamage();
    ReportHit();
}

bool WeaponLightning::CanTake(const engine::SceneObject& enemy) const {
    const auto victim = enemy.get<IChannelDamageTaker>();
    if (!victim) return false;
    if (victim->IsLive()) return true;

    // The laser can leave a soldier on his feet with no life. One touch finishes him.
    const auto unit = enemy.get<AiControll>();
    // `finished` lists those that this bolt has already brought to zero life. Without it, a
    // lifeless unit not yet marked dead could be taken again at each contact.
    return unit && !unit->IsDead() && std::ranges::count(finished, victim) == 0;
}

void WeaponLightning::OnHit(engine::SceneObject& /*hit*/) {
    stTime = engine::gameTime();
    SoundRK::PlayOnce(audioClips.at(engine::looksRandom().whole(FirstHit, LastHit)));
}

void WeaponLightning::BeginMiss() {
    // Contacts repeat while the bolt rests on the ground, and only the first may start the
    // countdown.
    if (isCallPending(&WeaponLightning::DestroyMiss)) return;
    Sparks().ShowHit(false);
    callAfter(kMissTime, &WeaponLightning::DestroyMiss);
}

void WeaponLightning::DestroyMiss() {
    object().destroy();
}

LightningSparksControl& WeaponLightning::Sparks() {
    // Made on the first contact that needs them, at the point struck, so a bolt that touches
    // nothing makes no sparks.
    if (!effect) effect = engine::instantiate(*WeaponChanger::CurrentSparks(), {.position = ImpactPoint()});
    return *effect;
}

// The channel

void WeaponLightning::DoDamage() {
    // A local copy, because the victim is handed this bolt and StopChannelDamage clears `taker`,
    // while the steps below still need the victim.
    const auto victim = taker;
    if (!victim) return;
    MakeChannelDamage(*victim);
    if (victim->Life() > 0) return;

    finished.push_back(victim);
    taker = nullptr;
    if (ArkonScript::instance->lightningsCount > 1) AchievmentMain::SendEvent(AchievmentMain::AchievementID::Caesar, 1);
}

void WeaponLightning::MakeChannelDamage(IChannelDamageTaker& victim) {
    // At 60 damage a second, a step of 0.1 seconds is worth 6, so each of two live bolts takes 3.
    victim.LoseLife(ShareOf(damage * XTime::DeltaTime()));
    victim.TakeChannelDamage(*this);
}

void WeaponLightning::StopChannelDamage(IChannelDamageTaker& victim, float channelTime) {
    // Only a victim with life left is told that the channel stopped, but `taker` is cleared either
    // way.
    if (victim.Life() > 0) victim.StopTakeChannelDamage(*this, channelTime);
    taker = nullptr;
}

float WeaponLightning::ChannelTime() const {
    const float scale = engine::timeScale();
    // Turns game time into real time: 2 game seconds at half speed count as 4. A stopped clock
    // gives 1 instead of dividing by zero.
    return scale > 0 ? static_cast<float>(engine::gameTime() - stTime) / scale : 1;
}

void WeaponLightning::ReleaseTaker() {
    if (taker && taker->IsLive()) StopChannelDamage(*taker, ChannelTime());
}

// The end

void WeaponLightning::onDestroy() {
    if (!IsGameRunning()) return;
    CalmTower();
    ReleaseTaker();
    // Enabling the tower zeroes the count, which can come before the end of a bolt from the same frame.
    int& liveBolts = ArkonScript::instance->lightningsCount;
    liveBolts = std::max(0, liveBolts - 1);
    if (effect) effect->LeftToShow();
    ReportMissUnlessHit();
    EndSounds();
}

void WeaponLightning::EndSounds() {
    // The hum's source moves on to the closing clip and is given that clip's length, so the sound
    // can outlast the bolt.
    if (audioSource) audioSource->PlayAndDestroy(audioClips.at(End), audioClips.at(End)->length());
    if (startFireSource) startFireSource->Destroy();
    SoundRK::PlayOnce(audioClips.at(Fizzle));
}

}  // namespace arkon
