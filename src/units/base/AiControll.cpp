/*
 * Carries an enemy from its settings to its attack on the tower. The balance values are read
 * first, and Load then raises them by the level's difficulty, fills the life and sets the unit
 * running. From there a state machine is stepped on every update. The target and speed are kept
 * here and passed on to aiScript, which has to hold the same values. Clips play through an
 * Animator or a ClipPlayer, as isAnimator tells. PreLoad enters the unit in SceneTag, and
 * OnDestroyCall takes it out.
 */
#include "units/base/AiControll.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "core/Tags.h"
#include "core/device/TextureSelector.h"
#include "core/localization/Localization.h"
#include "core/settings/XMLTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "menus/options/OptionsMenuRK.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "units/base/MyRunOver.h"
#include "units/base/Span.h"
#include "units/remains/IDeathView.h"

namespace arkon {
namespace {

constexpr float kIdleClipShare = 0.25f;
constexpr Span kQuakeImmunity{0.3f, 0.9f};  ///< Seconds.

// Compares x alone and casts only the winner. If the nearest part is not a Taker, or no part is
// found, the result is the tower itself and not the next nearest part. Of two equally near parts
// the first found wins.
template <class Taker>
engine::Ref<Taker> NearestTowerPart(float x) {
    engine::Ref<LifeParent> nearest;
    float least = 100000;
    for (const auto& part : engine::findAllWithTag(tags::kArkon)) {
        const float distance = glm::abs(part->position().x - x);
        if (distance >= least) continue;
        least = distance;
        nearest = part->get<LifeParent>();
    }
    const auto taker = nearest.as<Taker>();
    return taker ? taker : engine::Ref<Taker>(ArkonScript::instance);
}

}  // namespace

// Setting up

void AiControll::setSettings(const std::string& name) {
    speed = XMLTest::GetFloat(name, "Speed");
    aniSpeed = XMLTest::GetFloat(name, "AniSpeed");
    heightSpawn = XMLTest::GetFloat(name, "HeightSpawn");
    difficultyLevel = XMLTest::GetInt(name, "DifficultyLevel");
    points = XMLTest::GetInt(name, "Points");
    distanceAttack = XMLTest::GetFloat(name, "DistanceAttack");
    damage = XMLTest::GetFloat(name, "Damage");
    lifeMax = XMLTest::GetFloat(name, "Life");
    waitBeforeAttacks = XMLTest::GetFloat(name, "WaitBeforeAttack");
    rareness = XMLTest::GetFloat(name, "Rareness");
    viewName = Localization::GetString("Units", unitName);
    scaleIphone = XMLTest::GetFloat(name, "IphoneScale");
    scaleIpad = XMLTest::GetFloat(name, "IpadScale");

    if (!needScale) return;
    object().setLocalScale(DeviceScale());
    // Height was read afresh above, so a repeated call does not scale it twice. At a scale of 1.5
    // a ground unit's 4 becomes 6, while a flyer keeps 4.
    if (!flyable) heightSpawn *= DeviceScale();
}

// Raises life and damage once, on top of what setSettings has read. A life of 100 with an addition
// of 20 and a share of 0.1 gives 120 * 1.3 = 156 on level 4. Level 1 gets the flat addition alone.
void AiControll::DifficultyChanger() {
    if (difficultyChange) return;
    const Level& level = *Level::instance;
    const auto levelsPassed = static_cast<float>(level.levelNumber - 1);
    lifeMax = (lifeMax + level.UnitsDifficultyLifeAdd()) * (1 + level.UnitsDifficultyLifeAddPercent() * levelsPassed);
    damage = (damage + level.UnitsDifficultyDamageAdd()) * (1 + level.UnitsDifficultyDamagePercentAdd() * levelsPassed);
    difficultyChange = true;
}

void AiControll::PreLoad() {
    controller = object().get<engine::CharacterMover>();
    SceneTag::AddAi(*this);
}

void AiControll::Load() {
    if (ragdoll) ragdoll->setActive(false);
    if (deathView) deathView->DeathView().setActive(false);
    // Renderers already listed, as after an earlier Load, are kept; gathering them again would
    // list them twice.
    if (viewRenderers.empty()) {
        engine::SceneObject& model = isAnimator ? animator->object() : animations->object();
        for (const auto& skin : model.getAllInTree<engine::SkinnedRenderer>()) viewRenderers.emplace_back(skin);
    }
    aiScript->layerCheck = CommonResources::instance->vandalLayerCheck;
    body.fill(nullptr);
    DifficultyChanger();
    // Has to follow DifficultyChanger, or the unit would start with less than its raised maximum.
    life = lifeMax;
    Move();
    TargetArkon();
    immuneToEarthQuakeTime = kQuakeImmunity.Draw();
}

void AiControll::OnDestroyCall() {
    SceneTag::RemoveAi(*this);
}

// The state machine

void AiControll::onUpdate() {
    Search();
    // Sees the state as the handler in Search has left it.
    AfterSearch();
}

// Runs one handler, for the state at the start of the step; a change made in it is acted on at the
// next update. Dead and Quakeed have no handler, so a unit leaves them only through code
// elsewhere.
void AiControll::Search() {
    switch (state) {
        case States::Idle: return OnIdle();
        case States::Searching: return OnSearch();
        case States::Attacking: return OnAttacking();
        case States::Attacked: return OnAttacked();
        case States::RunAway: return OnRunAway();
        case States::Fall: return OnFall();
        case States::Freeze: return OnFreeze();
        case States::Dead:
        case States::Quakeed: return;
    }
}

// Leaves state alone, so a caller that ends an attack has to set it, as BeginReSearch does.
void AiControll::Move() {
    Animate("run", "Run", aniSpeed);
    SetCurrentSpeed(speed);
    hitByChain = false;
}

void AiControll::Stop() {
    // Keeps a late call from turning a dead unit back to Idle.
    if (IsDead()) return;
    // The idle clip runs at a quarter of the pace: an aniSpeed of 1.2 gives 0.3.
    Animate("idle", "Idle", aniSpeed * kIdleClipShare);
    state = States::Idle;
    SetCurrentSpeed(0);
    aiScript->Stop();
}

void AiControll::BeginReSearch() {
    if (IsDead()) return;
    // Runs while state still holds its old value.
    CancelAttack();
    state = States::Searching;
    // Heads for the stored target again, so a unit that was held up goes on to the same point.
    aiScript->Find(target);
    Move();
}

void AiControll::OnFind() {
    Stop();
    // Set after Stop, which leaves the state at Idle.
    state = States::Attacking;
}

bool AiControll::ArrivesAt(const engine::Collider& trigger) const {
    const bool isDefence = trigger.tag() == tags::kWall || trigger.tag() == tags::kShield;
    // A unit that is already attacking does not arrive a second time, and one with isIgnite set is
    // not halted by the wall or shield.
    return isDefence && state == States::Searching && !isIgnite;
}

// Keeps both copies of the speed equal; writing one alone would part them.
void AiControll::SetCurrentSpeed(float value) {
    currentSpeed = value;
    aiScript->speed = value;
}

// The tower

engine::Ref<IDamageTaker> AiControll::FindArkon(float x) {
    return NearestTowerPart<IDamageTaker>(x);
}

engine::Ref<IChannelDamageTaker> AiControll::FindChannelArkon(float x) {
    return NearestTowerPart<IChannelDamageTaker>(x);
}

glm::vec3 AiControll::TowerPosition() {
    return ArkonScript::instance->object().position();
}

int AiControll::TowerPower() {
    const auto& upgrades = UpgradeMenuRK::instance;
    // Without an upgrade menu the power counts as level 0.
    return upgrades ? upgrades->passiveGrades.at(UpgradeMenuRK::Power)->level : 0;
}

void AiControll::SetRunToX(float x) {
    customXRunTo = x;
    // A flag of its own lets 0 count as a chosen x too.
    setCustomX = true;
}

void AiControll::TargetArkon() {
    arkon = FindArkon(RunToX());
    // Keeps the unit's own height and takes only z from the tower.
    SteerTo({RunToX(), Position().y, TowerPosition().z});
}

void AiControll::SteerTo(glm::vec3 point) {
    target = point;
    aiScript->Find(point);
}

glm::vec3 AiControll::PointOnWall() const {
    return {Position().x, Position().y, TowerPosition().z};
}

void AiControll::DoDamage() {
    // The part chosen earlier may be destroyed by now. The new one is sought from where the unit
    // stands, not from the x it was sent to.
    if (!arkon || !arkon->IsLive()) arkon = FindArkon(Position().x);
    MakeDamage(*arkon);
}

void AiControll::MakeDamage(IDamageTaker& taker) {
    taker.LoseLife(Damage());
    // Comes second, so the taker has had its LoseLife when it is told who struck.
    taker.TakeDamage(*this);
    if (OptionsMenuRK::IsVibroAllow()) engine::input().vibrate();
}

// Looks and sounds

bool AiControll::IsSeeByMainCamera(glm::vec3 point) {
    const glm::vec3 seen = engine::Camera::main()->worldToViewport(point);
    // The edges count as seen. The test on z is needed because a point behind the camera can also
    // project into the 0 to 1 range.
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
}

float AiControll::DeviceScale() const {
    return TextureSelector::IsPhone() ? scaleIphone : scaleIpad;
}

std::string_view AiControll::GetCurrentClip(const engine::ClipPlayer& player) {
    return player.current();
}

std::string_view AiControll::GetCurrentClip(const engine::Animator& animator) {
    return animator.state();
}

void AiControll::SetAniSpeed(float value) {
    // Stored as well as applied, so that the next Move or Stop uses the new pace.
    aniSpeed = value;
    if (isAnimator) {
        animator->setSpeed(value);
    } else {
        animations->setCurrentSpeed(value);
    }
}

// Takes two names because the two players name their clips separately; only the one for the player
// in use is read.
void AiControll::Animate(std::string_view clip, std::string_view stateName, float clipSpeed) {
    if (isAnimator) {
        PlayState(stateName, clipSpeed);
    } else {
        FadeTo(clip, clipSpeed);
    }
}

void AiControll::PlayState(std::string_view name, float stateSpeed) {
    // The speed belongs to the whole animator and stays until it is next set.
    animator->setSpeed(stateSpeed);
    animator->play(name);
}

// Blends into the clip, where CutTo switches at once. Both need a ClipPlayer and return the
// seconds that one run takes.
float AiControll::FadeTo(std::string_view clip, float clipSpeed) {
    animations->setSpeed(clip, clipSpeed);
    animations->crossFade(clip);
    return ClipTime(clip, clipSpeed);
}

float AiControll::CutTo(std::string_view clip, float clipSpeed) {
    animations->setSpeed(clip, clipSpeed);
    animations->play(clip);
    return ClipTime(clip, clipSpeed);
}

float AiControll::ClipTime(std::string_view clip, float clipSpeed) const {
    // A clip of 2 seconds at speed 0.5 takes 4. The speed must not be zero.
    return animations->length(clip) / clipSpeed;
}

AudioClip AiControll::Clip(int index) const {
    // A negative index, or one past the end, gives null, so a unit may lack a sound. The signed
    // size keeps the comparison right for negative numbers.
    return index >= 0 && index < std::ssize(audioClips) ? audioClips[static_cast<std::size_t>(index)] : nullptr;
}

engine::Ref<AudioSourceRK> AiControll::PlayClip(int index) const {
    const AudioClip clip = Clip(index);
    // Null when there is no such clip, so a caller that keeps the source has to test it.
    return clip ? SoundRK::PlayOnce(clip, audioVolume) : nullptr;
}

}  // namespace arkon
