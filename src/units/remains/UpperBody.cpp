/*
 * Drives a torso as a small state machine. BeginReSearch draws one of three gaits, SetOff applies
 * it and onUpdate walks along the object's forward axis. Hitting the wall head-on starts a cycle
 * in which AttackAni plays the blow, Strike deals the damage and books the next AttackAni.
 * Freezing disables the component until CompleteThaw draws a gait afresh. It ends either in Die or
 * in Escape, and upperLive keeps a later hit from counting as a death.
 */
#include "units/remains/UpperBody.h"

#include "battle/level/Level.h"
#include "battle/level/SceneTag.h"
#include "core/Tags.h"
#include "core/device/TextureSelector.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Template.h"
#include "menus/options/OptionsMenuRK.h"
#include "progression/achievements/AchievmentMain.h"
#include "units/base/AiControll.h"
#include "units/base/Frost.h"
#include "units/base/SelfDestruction.h"
#include "units/base/Span.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr Span kSecondWind{2, 3};  ///< Multiplies the speed of every way it sets off after the first.
constexpr float kRunPace = 2;
constexpr float kFlightCheckPeriod = 1;  ///< Seconds.
constexpr float kRestBetweenBlows = 1;
const glm::vec3 kHitEffectPlace{0, 10, 15};

}  // namespace

void UpperBody::onStart() {
    SceneTag::AddWounded(*this);
    cc = object().get<engine::CharacterMover>();
    // Seize sets animationSpeed to 0, so the normal value is kept here for CompleteThaw.
    preAniSpeed = animationSpeed;
    ragdoll->setActive(false);
    // Its own x and y are kept in the target, so it faces straight along z without tilting or
    // veering towards the tower's centre.
    object().lookAt({Position().x, Position().y, AiControll::TowerPosition().z});
    object().setLocalScale(ScaleOn(TextureSelector::IsPhone()));
    BeginReSearch();

    const bool bleeds = OptionsMenuRK::IsAllowBlood();
    blood->object().setActive(bleeds && redBlood);
    toxicBlood->object().setActive(bleeds && !redBlood);
    // Must stay after BeginReSearch, which has already copied the plain speed into currentSpeed.
    // With speed 10 and a draw of 2.5, the first crawl goes at 10, and a run after a thaw at 50.
    speed *= kSecondWind.Draw();
}

void UpperBody::onDestroy() {
    SceneTag::RemoveWounded(*this);
}

void UpperBody::SetPosition(glm::vec3 value) {
    engine::logInfo("value = ({}, {}, {})", value.x, value.y, value.z);
    object().setPosition(value);
}

void UpperBody::SetAniSpeed(float value) {
    animationSpeed = value;
    animations->setCurrentSpeed(value);
}

// Moving

void UpperBody::BeginReSearch() {
    UIAnimation::StopAllCalls(*this);  // The attack, if it was at the wall.
    const auto roll = static_cast<float>(engine::rulesRandom().whole(0, 99));
    // With both shares at 35, rolls 0 to 34 crawl, 35 to 69 run and 70 to 99 flee.
    if (roll < crawlPercent) {
        Crawl();
    } else if (roll < crawlPercent + runPercent) {
        Run();
    } else {
        RunAway();
    }
}

void UpperBody::Crawl() {
    BleedFrom(*bloodCrawlPos);
    SetOff(State::Crawl, "crawl", 1);
}

void UpperBody::Run() {
    BleedFrom(*bloodRunPos);
    SetOff(State::Run, "run", kRunPace);
}

void UpperBody::RunAway() {
    SetOff(State::RunAway, "crawl", 1);
    callRepeatedly(kFlightCheckPeriod, kFlightCheckPeriod, &UpperBody::CheckRunAway);
    // Walking follows the forward axis, so a half turn is enough to reverse its course.
    object().rotate({0, 180, 0});
}

void UpperBody::SetOff(State gait, std::string_view clip, float pace) {
    state = gait;
    currentSpeed = pace * speed;
    animations->setSpeed(clip, animationSpeed);
    animations->crossFade(clip);
}

void UpperBody::BleedFrom(engine::SceneObject& wound) {
    for (const auto& emitter : {blood, toxicBlood}) emitter->object().setParent(wound, engine::Keep::LocalPose);
}

void UpperBody::onUpdate() {
    if (state == State::Run || state == State::Crawl || state == State::RunAway) {
        cc->walk(object().forward() * currentSpeed);
    }
    // Whatever its state: one that thaws with its back to the wall, or misses the wall, would crawl for ever.
    if (SelfDestruction::IsOffField(Position())) Escape();
}

void UpperBody::CheckRunAway() {
    if (!AiControll::IsSeeByMainCamera(Position())) Escape();
}

void UpperBody::Escape() {
    // The camera check and the field check can both call this; the guard counts the escape and its
    // achievement once.
    if (object().isDoomed()) return;
    upperLive = false;
    object().destroy();
    Level::instance->AddRunAway("stickVandal");
    AchievmentMain::SendEvent(AchievmentMain::AchievementID::Merciful, 1);
}

// The attack

void UpperBody::onCollisionStay(const engine::Collision& collision) {
    if (collision.other.tag() != tags::kWall) return;
    // Facing (0, 0, 1) against a normal of (0, 0, -1) gives -1 and attacks; with its back to the
    // wall it gives 1 and walks on.
    const bool isRunningIntoIt = glm::dot(collision.normal, object().forward()) < 0;
    const bool isMoving = state == State::Crawl || state == State::Run || state == State::RunAway;
    // Contact is reported again while it lasts. Attack and Idle are not moving states, so the
    // cycle of blows is not restarted.
    if (isMoving && isRunningIntoIt) Attack();
}

void UpperBody::Attack() {
    // Chosen before state is overwritten below, since the clip depends on the gait it arrived
    // with.
    attackName = state == State::Crawl ? "attackCrawl" : "attack";
    BleedFrom(*bloodAttach);
    state = State::Attack;
    AttackAni();
}

void UpperBody::AttackAni() {
    // Returning breaks the cycle, as Strike is what books the next blow. It also avoids dividing
    // by the animationSpeed of 0 that Seize leaves.
    if (!enabled()) return;  // Frozen or held.
    animations->setSpeed(attackName, animationSpeed);
    animations->crossFade(attackName);
    UIAnimation::DoCall(*this, [this] { Strike(); }, animations->length(attackName) / animationSpeed);
}

void UpperBody::Strike() {
    MakeDamage(*AiControll::FindArkon(Position().x));
    state = State::Idle;
    if (!audioClips.empty()) SoundRK::PlayOnce(audioClips.front());
    if (psHit) engine::instantiate(*psHit, {.position = object().toWorld(kHitEffectPlace)});
    UIAnimation::DoCall(*this, [this] { AttackAni(); }, kRestBetweenBlows);
}

void UpperBody::MakeDamage(IDamageTaker& taker) {
    taker.LoseLife(damage);
    taker.TakeDamage(*this);
}

// Reactions

void UpperBody::Die() {
    // Several hits may arrive together; the first one spills the blood and reports the death.
    if (!upperLive) return;
    upperLive = false;
    remains::SpillBlood(Position());
    // Named with its class because Death is overridden here to call Die, which would now return at
    // once.
    LifeParent::Death();
}

void UpperBody::Froze(float time) {
    engine::logInfo("Froze");
    // Drops an earlier UnFroze, so a new freeze restarts the wait: 3 seconds, hit again with 3
    // after 2, thaws 5 after the first. One already disabled gets no second block of ice.
    cancelCalls();
    if (enabled()) {
        ice = frost::MakeBlock(Position(), object().localScale().x);
        ice->setParent(object());
        Seize();
    }
    callAfter(time, &UpperBody::UnFroze);
}

void UpperBody::UnFroze() {
    frost::Thaw(ice, [this] { CompleteThaw(); });
}

void UpperBody::CompleteThaw() {
    if (ice) ice->destroy();
    setEnabled(true);
    // Restored before BeginReSearch, because SetOff passes it to the clip and 0 would leave the
    // pose frozen while it walks.
    animationSpeed = preAniSpeed;
    BeginReSearch();
}

void UpperBody::TakeForce(IForceDealer& /*dealer*/) {
    if (!enabled()) return;
    Seize();
    object().setTag(engine::kUntagged);
}

void UpperBody::Seize() {
    state = State::Idle;
    SetAniSpeed(0);
    setEnabled(false);
}

}  // namespace arkon
