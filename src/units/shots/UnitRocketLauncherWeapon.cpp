/*
 * Carries a big rocket from launch to burst, whichever way it ends. On its curve a timer brings it
 * to DoDamage, while a touch may burst it sooner; dropped or relit, it gets a timer for Explosion
 * instead. `state` picks what moves it in onUpdate: the curve, a straight push, or nothing, which
 * leaves the fall to physics. All the endings meet in Explosion, which lets one burst through.
 */
#include "units/shots/UnitRocketLauncherWeapon.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/world/CameraQuake.h"
#include "core/Tags.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievmentMain.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

constexpr float kJump = 50;  ///< Both ends of its course are raised by this.
constexpr float kSag = 10;   ///< Below its start, halfway.
constexpr Pace kLingering{0.5f, 0.1f};
constexpr float kRelitSpeed = 150;
constexpr float kSmokeTime = 1;  ///< Seconds for which its trail outlasts the burst.

}  // namespace

void UnitRocketLauncherWeapon::ShootToTarget(glm::vec3 point) {
    state = State::Weapon;
    target = point + engine::kUp * kJump;
    object().lookAt(target);
    inTime = 0;

    const glm::vec3 start = Position();
    // From a start at y = 20 to a point at y = 0, the height runs from 70 down to 10 halfway and
    // up to 50 at the end, while x and z have covered a tenth of their way by halfway.
    positionAxes = {.x = PacedCurve(start.x, target.x, time, {kLingering}),
                    .y = {{0, start.y + kJump}, {time / 2, start.y - kSag}, {time, target.y}},
                    .z = PacedCurve(start.z, target.z, time, {kLingering})};
    callAfter(time, &UnitRocketLauncherWeapon::DoDamage);
}

void UnitRocketLauncherWeapon::onUpdate() {
    if (state == State::Weapon) {
        inTime += engine::frameTime();
        object().setPosition(positionAxes.At(inTime));
    } else if (state == State::Trigger) {
        object().moveLocal(engine::kForward * speedTriggered * engine::frameTime());
    }
}

// The wall counts as an arrival and costs the tower life. A unit, a defence or another weapon sets
// off the burst alone, and other tags are ignored.
void UnitRocketLauncherWeapon::onTriggerEnter(engine::Collider& other) {
    if (hasBurst) return;
    const std::string& tag = other.tag();
    if (tag == tags::kWall) {
        DoDamage();
    } else if (tag == tags::kUnit || tag == tags::kDefense) {
        Explosion();
    } else if (tag == tags::kWeapon) {
        Explosion();
        AchievmentMain::SendEvent(AchievmentMain::AchievementID::Interceptor, 1);
    }
}

void UnitRocketLauncherWeapon::DoDamage() {
    // FindTaker has just set `taker`, so this hits the part whose life was tested.
    if (FindTaker().IsLive()) MakeDamage(*taker);
    Explosion();
}

void UnitRocketLauncherWeapon::Explosion() {
    if (std::exchange(hasBurst, true)) return;
    // The object lives on for kSmokeTime, and a DoDamage still waiting would hit the tower in that
    // time.
    cancelCalls();
    setEnabled(false);
    cc->setEnabled(false);

    engine::instantiate(*CommonResources::instance->splashBigRocketWeapon)
        .DoDamage(explosionDamage, radiusExplosion, Position(), object());
    object().getInTree<engine::MeshRenderer>()->setEnabled(false);
    jetFire->stop();
    object().destroy(kSmokeTime);
    CameraQuake::Quake(1, 3, 0);
    PlayClip(Blast);
    if (audioSource) audioSource->Destroy();
}

void UnitRocketLauncherWeapon::Disable() {
    state = State::Disable;
    cc->setEnabled(true);
    rigid->isKinematic = false;
    rigid->hasGravity = true;
    callAfter(time, &UnitRocketLauncherWeapon::Explosion);
}

void UnitRocketLauncherWeapon::TriggerIn(float t) {
    Disable();
    // Set after Disable, which leaves its own state behind. `speedTriggered` stays 0 until
    // Activate first sets it, so onUpdate adds no push to the fall.
    state = State::Trigger;
    // Disable has just set a burst after `time`, which would come too early. With a `time` of 4
    // and a `t` of 1.5, it lights at 1.5 and bursts at 5.5 unless it touches something first.
    cancelCall(&UnitRocketLauncherWeapon::Explosion);
    callAfter(t, &UnitRocketLauncherWeapon::Activate);
    callAfter(time + t, &UnitRocketLauncherWeapon::Explosion);
}

void UnitRocketLauncherWeapon::Activate() {
    cc->isTrigger = true;
    rigid->isKinematic = true;
    rigid->hasGravity = false;
    speedTriggered = kRelitSpeed;
    jetFire->play();
    // It roars on until its burst ends it.
    if (Flight < audioClips.size()) {
        audioSource = SoundRK::CreateSound(audioClips[Flight], false, -1, AiControll::audioVolume);
    }
}

}  // namespace arkon
