// What blasts, the laser and the toxic pool leave of a foot soldier.
#include <algorithm>

#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "menus/options/OptionsMenuRK.h"
#include "units/infantry/Infantry.h"
#include "units/remains/DisolveJointLife.h"
#include "units/remains/Legs.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/Remains.h"
#include "units/remains/UpperBody.h"

namespace arkon {
namespace {

// Shares of a blast's radius
constexpr float kBlastCore = 0.5f;
constexpr float kBlastRim = 0.8f;
// Seconds from a blast to the burst
constexpr float kShatterDelay = 0.05f;
// Drawn for each soldier, so several caught in one blast burst at different moments.
constexpr Span kCoreBurstDelay{0.1f, 0.3f};
constexpr Span kRimBurstDelay{0.05f, 0.1f};
constexpr float kLimbChance = 0.25f;  ///< That a blast leaves the legs; and again, the torso.

// Shares of a toxic pool's radius
constexpr float kPoolDepths = 0.9f;
constexpr float kPoolShallows = 0.91f;
constexpr float kMeltTime = 2;
constexpr float kSinkSpeed = 50;
constexpr float kMudResistance = 100;  ///< The mass and both drags of a sinking body.

constexpr float kCreepShare = 0.25f;  ///< Of its speed, for what is left of a soldier.
const glm::vec3 kTorsoPlace{0, 2, 0};

}  // namespace

void Infantry::Explosion() {
    // Several callers delay this call, and the soldier may have died by another cause meanwhile.
    if (IsDead()) return;
    ShowStun(false);
    if (!hideBlood && !Level::instance->isFreezeSpecialWork) {
        Activator::CreateObject(OptionsMenuRK::IsAllowBlood() ? "blood" : "bloodBlue", Position());
    }
    AiControll::Explosion();
}

void Infantry::EffectDieAnimation() {
    if (killSparks) engine::instantiate(*killSparks, {.position = Position(), .rotation = object().rotation()});
}

// Blasts

void Infantry::TakeSplashDamage(ISplashDealer& dealer) {
    if (IsDead()) return;
    // Ice shatters at any distance, before the radius is looked at.
    if (IsFrozen()) return callAfter(kShatterDelay, &Infantry::Explosion);
    Interrupt();
    // A slide left from an earlier fall would otherwise go on moving it.
    if (BlastStopsTweens()) engine::killTweens(object());

    const float distance = glm::distance(Position(), dealer.Position());
    // For a radius of 100, only from about 80 outward does CheckDeath decide between a burst and a
    // knock. Nearer, half of the soldiers burn; the rest burst if closer than 50 and are torn
    // apart between 50 and 80.
    if (distance >= kBlastRim * dealer.Radius()) {
        if (!CheckDeath()) return KnockOver(dealer.Position());
        callAfter(kRimBurstDelay.Draw(), &Infantry::Explosion);
    } else if (engine::rulesRandom().chance(0.5f)) {
        Ignite();
    } else if (distance < kBlastCore * dealer.Radius()) {
        callAfter(kCoreBurstDelay.Draw(), &Infantry::Explosion);
    } else {
        TearApart();
    }
}

void Infantry::TearApart() {
    DieAnimation(false);
    // The two rolls are independent: both parts stay behind in 1 case of 16, and neither in 9 of
    // 16.
    if (engine::rulesRandom().chance(kLimbChance)) LeaveLegs();
    if (engine::rulesRandom().chance(kLimbChance)) LeaveTorso(TorsoCause::Blast);
}

void Infantry::KnockOver(glm::vec3 blastCentre) {
    Stop();
    needShowHit = false;
    isFallFromExplosion = true;
    // A negative local z means the blast was behind its back, which throws it on its face. One in
    // front throws it on its back.
    if (object().toLocal(blastCentre).z < 0) return Fall(FallTo::Forward);
    Fall(FallTo::Back);
    // The blast centre is taken at the soldier's own height, so that the turn doesn't tilt it.
    object().lookAt({blastCentre.x, Position().y, blastCentre.z});
}

// The laser

void Infantry::CutApart(std::span<const CutBand> bands) {
    const int roll = engine::rulesRandom().whole(0, 99);
    // Takes the first band that reaches the roll. The result is used without a check for the end,
    // so the last upTo has to be 99 and the bands have to rise.
    const Cut cut = std::ranges::find_if(bands, [roll](const CutBand& band) { return roll <= band.upTo; })->cut;

    if (cut == Cut::Nothing) return;
    // Burst and Burn bring their own death, so they skip the remains and the Death call below.
    if (cut == Cut::Burst) return Explosion();
    if (cut == Cut::Burn) return Ignite();

    // Remains copy the soldier's place, size and speed, so they are made before Death.
    if (cut == Cut::Legs || cut == Cut::LegsAndTorso) LeaveLegs();
    if (cut == Cut::Torso) LeaveTorso(TorsoCause::LaserAlone);
    if (cut == Cut::LegsAndTorso) LeaveTorso(TorsoCause::LaserWithLegs);
    if (cut == Cut::Halves) LeaveHalves();
    // Halves spill blood even where hideBlood is set.
    if (cut == Cut::Halves || !hideBlood) remains::SpillBlood(Position());
    Death();
}

// The toxic pool

void Infantry::TakeToxicDamage(IToxicDealer& dealer) {
    if (IsDead()) return;
    if (IsFrozen()) return Explosion();
    // For a radius of 100, an x offset of 50 melts it whatever its z. At 90.5 in x and 50 in z it
    // dissolves at once, and farther out only if CheckDeath says so.
    if (IsDeepIn(dealer)) return Melt();

    const glm::vec3 away = glm::abs(Position() - dealer.Position());
    if (away.x < kPoolShallows * dealer.Radius() && away.z < kPoolDepths * dealer.Radius()) {
        Dissolve();
        Death();
    } else if (CheckDeath()) {
        Dissolve();
        engine::logInfo("Out");
        Death();
    }
}

bool Infantry::IsDeepIn(const IToxicDealer& pool) const {
    return glm::abs(Position().x - pool.Position().x) < kPoolDepths * pool.Radius();
}

void Infantry::Melt() {
    // Otherwise a queued StandUp or blow could still come while it sinks.
    cancelCalls();
    engine::killTweens(object());
    Untag();
    SetCurrentSpeed(0);
    if (animations->has("runFire")) animations->crossFade("runFire");
    HideShadow();
    ShowStun(false);
    isAlive = false;
    // Set at once, although Death runs only when the sinking is over. Later hits see a dead
    // soldier and return.
    state = States::Dead;

    if (controller) controller->setEnabled(false);
    auto& body = object().add<engine::Body>();
    body.mass = body.drag = body.angularDrag = kMudResistance;

    const auto sink = [this] {
        // Scaled by the frame time, so at any frame rate it sinks about 100 units in the 2
        // seconds. With speed 40 it also creeps 20 units ahead.
        object().moveLocal(glm::vec3{0, -kSinkSpeed, kCreepShare * speed} * engine::frameTime());
    };
    UIAnimation::NewUpdate(*this, {}, [this] { Death(); }, sink, kMeltTime);
}

void Infantry::Dissolve() const {
    const auto melting = Leave(*CommonResources::instance->disolve).get<DisolveJointLife>();
    melting->damage = damage;
    // A soldier with speed 40 leaves a melting figure that moves at 10.
    melting->speed = kCreepShare * speed;
}

// Remains

engine::SceneObject& Infantry::Leave(const engine::SceneObject& remains) const {
    engine::SceneObject& copy = engine::instantiate(remains, {.position = Position(), .rotation = object().rotation()});
    // The copy is made without a parent, so the soldier's world scale can serve as its local
    // scale.
    copy.setLocalScale(object().worldScale());
    return copy;
}

void Infantry::LeaveLegs() const {
    const auto legs = Leave(*CommonResources::instance->legs).get<Legs>();
    // The legs go on at the speed the soldier has at this moment, not at its full speed.
    legs->speed = currentSpeed;
    legs->Show(currentSpeed > 0);
}

glm::vec3 Infantry::TorsoScale(TorsoCause /*cause*/) const {
    return object().worldScale();
}

void Infantry::LeaveTorso(TorsoCause cause) const {
    const auto torso = Leave(*CommonResources::instance->body).get<UpperBody>();
    // Replaces the place and then the size that Leave gave it: a little above the soldier's
    // origin, and by TorsoScale, which a subclass may change.
    torso->object().setPosition(object().toWorld(kTorsoPlace));
    torso->object().setLocalScale(TorsoScale(cause));
    torso->speed = kCreepShare * speed;
    torso->damage = damage;
    torso->IDParent = ID();
}

void Infantry::LeaveHalves() const {
    const auto halves = Leave(*CommonResources::instance->verticalRaspil).get<RagDollScript>();
    halves->ShowDeath();
    halves->BeginPhase();
}

}  // namespace arkon
