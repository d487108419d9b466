/*
 * Drives a foot soldier between hits: it runs or crawls, strikes once within reach, and turns to
 * flee. An attack is a chain of delayed calls, in which AttackAni queues the sound, the effect,
 * the damage and its own next round, so it repeats until CancelAttack removes them. The skin
 * helpers at the end share one renderer, found on first use.
 */
#include "units/infantry/Infantry.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "engine/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "units/base/MyRunOver.h"

namespace arkon {
namespace {

constexpr float kCrawlClipShare = 0.5f;
constexpr Span kCrawlSpeedShare{0.2f, 0.4f};

constexpr int kAttackClips = 4;
constexpr float kSoundAt = 0.5f;  ///< Shares of the attack clip.
constexpr float kEffectAt = 0.6f;
const glm::vec3 kHitEffectPlace{0, 0, 15};

}  // namespace

void Infantry::Load() {
    AiControll::Load();
    particlesName = "vandal";
    ShowStun(false);
}

// Running

void Infantry::Move() {
    // With a lifeMax of 100, a soldier at 25 crawls and one at 35 runs. A crawler with speed 50
    // draws 10 to 20.
    if (life < kBadlyHurtShare * lifeMax) {
        FadeTo("crawl", kCrawlClipShare * aniSpeed);
        SetCurrentSpeed(speed * kCrawlSpeedShare.Draw());
        hitByChain = false;
    } else {
        AiControll::Move();
    }
}

void Infantry::BeginReSearch() {
    const auto& field = Level::instance->playingBorder;
    // One that was pushed past a side edge gets a target back inside the field; otherwise x stays
    // its own.
    target.x = std::clamp(Position().x, field.xMin, field.xMax);
    target.y = Position().y;
    LookWell();  // A thaw or the end of an earthquake gets it up without a StandUp.
    AiControll::BeginReSearch();
}

void Infantry::TurnAndFlee() {
    runAway = -1;
    // PointBehind depends on where the soldier faces now, so it is taken before any turn.
    SteerTo(PointBehind());
    state = States::RunAway;
    Move();
}

void Infantry::OnSearch() {
    if (IsWithin(distanceAttack) && !isIgnite) OnFind();
}

void Infantry::OnIdle() {
    if (aiScript->speed > 0) SetCurrentSpeed(0);
}

// The attack

void Infantry::OnFind() {
    AiControll::OnFind();
    AttackAni();
}

void Infantry::AttackAni() {
    // For a clip of 2 seconds and a wait of 1, the sound comes at 1, the effect at 1.2, the damage
    // at 2 and the next attack at 3.
    attackNumber = engine::rulesRandom().whole(1, kAttackClips);
    aniTime = FadeTo(fmt::format("attack{}", attackNumber), aniSpeed);
    callAfter(kSoundAt * aniTime, &Infantry::SoundAttack);
    callAfter(kEffectAt * aniTime, &Infantry::EffectAttack);
    callAfter(aniTime, &Infantry::DoDamageAndStop);
    callAfter(aniTime + waitBeforeAttacks, &Infantry::AttackAni);
}

void Infantry::CancelAttack() {
    // These must match the calls queued by AttackAni. Other pending calls are left alone.
    cancelCall(&Infantry::SoundAttack);
    cancelCall(&Infantry::EffectAttack);
    cancelCall(&Infantry::DoDamageAndStop);
    cancelCall(&Infantry::AttackAni);
}

void Infantry::SoundAttack() {
    if (audioClips.empty()) return engine::logError("Name {}", object().name());
    PlayClip(AttackSound());
}

void Infantry::EffectAttack() {
    if (hitEffect) engine::instantiate(*hitEffect, {.position = object().toWorld(kHitEffectPlace)});
}

void Infantry::DoDamageAndStop() {
    DoDamage();
    Stop();
}

// Looks

engine::Ref<engine::Renderer> Infantry::Skin() {
    if (!skndMeshRnd) skndMeshRnd = animations->object().getInTree<engine::SkinnedRenderer>();
    return skndMeshRnd;
}

void Infantry::Wear(const std::shared_ptr<engine::Material>& material) {
    if (material && Skin()) Skin()->setMaterial(material);
}

void Infantry::ShowStun(bool show) {
    if (stunEffect) stunEffect->setActive(show);
}

void Infantry::LookWell() {
    ShowStun(false);
    // A burning soldier keeps the material that is being burnt away.
    if (!isIgnite) Wear(normalMaterial);
}

void Infantry::StopLightningEffect() {
    if (!IsDead() && isAlive && Skin()) Skin()->setMaterials({Skin()->sharedMaterial()});
}

}  // namespace arkon
