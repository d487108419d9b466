/*
 * Runs a soldier's attack in two phases: a hidden countdown in the state Fall, then a visible dive
 * that ends on the wall. Load hides the model and starts the countdown; ArrowDrop, StartScale and
 * Create then follow one another as delayed calls, each cancelling whatever is pending before it
 * goes on. Meanwhile OnFall drifts him sideways and runs down `timeArrow`, which AfterSearch turns
 * into the figure on the arrow. After Create the ordinary search takes over until OnFind, which
 * sets `suicide` and so withholds both points and fireworks.
 */
#include "units/machines/UnitRocketman.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/CameraQuake.h"
#include "core/app/GUIMain.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "units/base/Frost.h"
#include "units/base/MyRunOver.h"

namespace arkon {
namespace {

constexpr float kMetersPerSecond = 10;
constexpr float kDriftPeriod = 1;  ///< Seconds.
constexpr int kDriftReach = 100;
constexpr float kBorderBounce = 100;

constexpr Span kIceScale{1.7f, 2.5f};
constexpr float kLeastSinkSpeed = 100;
constexpr float kFrozenSpeedShare = 0.3f;
constexpr float kShatterDelay = 0.5f;
constexpr std::size_t kFireworksKinds = 3;  ///< Of `fireworksArr`, the first few take turns.

}  // namespace

void UnitRocketman::setSettings(const std::string& name) {
    UnitTech::setSettings(name);
    timeArrow = XMLTest::GetFloat(name, "ArrowTime");
    timeDrop = XMLTest::GetFloat(name, "ArrowDropTime");
}

void UnitRocketman::DifficultyChanger() {
    // Saved before the base call and put back after it, so whatever that call does to the life is
    // undone while its other changes stay.
    const float plainLife = lifeMax;
    UnitTech::DifficultyChanger();
    lifeMax = plainLife;
}

void UnitRocketman::Load() {
    UnitTech::Load();
    particlesName = "vandal";
    aiScript->layerCheck = aiSearchLayerCustom;
    Stop();
    SetHidden(true);
    state = States::Fall;
    object().lookAt(target);

    moveTo = Position();
    callRepeatedly(0, kDriftPeriod, &UnitRocketman::GenerateNewMoveTo);
    // With the header's defaults, ArrowDrop comes after 3 seconds, StartScale after 4 and Create,
    // the dive itself, after 5.
    callAfter(timeArrow, &UnitRocketman::ArrowDrop);
    if (arrowTex) arrow.Create(arrowTex, Position().z >= target.z);
}

void UnitRocketman::OnDestroyCall() {
    UnitTech::OnDestroyCall();
    arrow.Remove();
}

void UnitRocketman::SetHidden(bool hidden) {
    animations->object().setActive(!hidden);
    controller->setEnabled(!hidden);
}

// Out of sight

void UnitRocketman::OnFall() {
    // `arrowSpeed` is a rate, not a distance: at 10, a frame of 0.02 seconds covers a fifth of the
    // way left, so he slows as he nears `moveTo`.
    SetPosition(engine::lerp(Position(), moveTo, arrowSpeed * engine::frameTime()));
    KeepOnField();
    timeArrow = glm::max(0.0f, timeArrow - engine::frameTime());
}

void UnitRocketman::KeepOnField() {
    const auto& field = Level::instance->playingBorder;
    const glm::vec3 place = Position();
    if (place.x >= field.xMin && place.x <= field.xMax) return;
    // He is put back 100 units inside the border he crossed: with `xMax` at 500, a man at 520
    // lands on 400. A new goal is needed as well, since the old one may lie outside and would draw
    // him over the border again.
    SetPosition({place.x > field.xMax ? field.xMax - kBorderBounce : field.xMin + kBorderBounce, place.y, place.z});
    GenerateNewMoveTo();
}

void UnitRocketman::GenerateNewMoveTo() {
    // Measured from where he is now, not from where he started, so successive drifts can add up
    // and carry him to the border.
    moveTo = Position() + object().right() * static_cast<float>(engine::rulesRandom().whole(-kDriftReach, kDriftReach));
}

void UnitRocketman::AfterSearch() {
    const GUIMain::Screens screen = GUIMain::CurrentScreen();
    const bool inBattle = screen == GUIMain::Screens::GameScreen || screen == GUIMain::Screens::BossFight;
    if (inBattle && state == States::Fall) arrow.Show(Position(), engine::toInt(timeArrow * kMetersPerSecond));
}

void UnitRocketman::ArrowDrop() {
    // This also ends the repeated choice of drift goals, so from here he settles at the last one
    // unless KeepOnField picks another.
    cancelCalls();
    callAfter(timeDrop, &UnitRocketman::StartScale);
    PlayClip(Warning);
}

void UnitRocketman::StartScale() {
    cancelCalls();
    arrow.Pulse(timeDrop);
    callAfter(timeDrop, &UnitRocketman::Create);
}

// The dive

void UnitRocketman::Create() {
    cancelCalls();
    if (IsFrozen()) return;
    arrow.Remove();
    SetHidden(false);
    TargetArkon();
    BeginReSearch();
    SetShots(true);
    PlayClip(TakeOff);
}

void UnitRocketman::TargetArkon() {
    const glm::vec3 place = Position();
    arkon = FindArkon(place.x);
    // The goal keeps his own x and height, so he flies straight at the stretch of wall before him.
    SteerTo({place.x, place.y, ArkonScript::GetZWallForAxeX(place.x)});
}

void UnitRocketman::OnFind() {
    UnitTech::OnFind();
    DoDamage();
    // Must be set before Explosion, because Burst reads it to decide on the fireworks.
    suicide = true;
    Explosion();
}

// The end

void UnitRocketman::AddPoints() {
    if (!suicide) UnitTech::AddPoints();
}

void UnitRocketman::Burst() {
    SoundRK::PlayOnce(Clip(Blast));
    CameraQuake::Quake(0.8f, 2, 0);
    isExplosionFromLightning = false;
    UnitTech::Burst();

    const engine::Placement above{.position = Position() + engine::kUp * kEffectHeight,
                                  .rotation = object().rotation()};
    engine::instantiate(*explosionDirectionParticles, above);
    if (suicide || fireworksArr.empty()) return;
    // With five templates only the first three are drawn from; with two, either may come.
    const std::size_t kinds = std::min(fireworksArr.size(), kFireworksKinds);
    engine::instantiate(*fireworksArr[static_cast<std::size_t>(engine::looksRandom().index(kinds))], above);
}

void UnitRocketman::Froze(float /*time*/) {
    if (IsDead()) return;
    state = States::Freeze;
    aiScript->Stop();
    Untag();
    // The higher he is, the faster he sinks: from a height of 250 it is 350 units a second, or
    // about 175 in the half second before he shatters.
    fallSpeed = Position().y + kLeastSinkSpeed;

    ice = frost::Encase(object(), kIceScale, viewRenderers);

    // The ice alone bursts: no blast, and no fireworks.
    UIAnimation::DoCall(*this, [this] { UnitTech::Burst(); }, kShatterDelay);
}

void UnitRocketman::OnFreeze() {
    object().moveLocal(glm::vec3(0, -fallSpeed, speed * kFrozenSpeedShare) * engine::frameTime());
}

}  // namespace arkon
