// The ways in which a unit ends.
#include "battle/effects/Activator.h"
#include "battle/level/Level.h"
#include "core/device/TextureSelector.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "progression/achievements/AchievmentMain.h"
#include "units/base/AiControll.h"
#include "units/remains/IDeathView.h"
#include "units/remains/JointLife.h"
#include "units/remains/Remains.h"
#include "units/remains/UnitVandalFlyAway.h"

namespace arkon {
namespace {

constexpr int kPartSpread = 15;  ///< Either way along x and z.
constexpr int kPartHeight = 20;
constexpr float kPartLift = 1;
constexpr int kTopPowerLevel = 10;  ///< Beyond it the parts fly no faster.

constexpr float kPhoneParticleShrink = 0.3f;  ///< Off a fly-away body's scale on a phone.

constexpr float kPushRadius = 5;
constexpr float kPushImpulse = 10;

}  // namespace

// The explosion has to come while the state is still Freeze, because Explosion chooses the
// shattering of the ice by it. The life of -1 set afterwards lets a repeated call, which finds the
// state Dead, still answer true by the life alone.
bool AiControll::CheckDeath() {
    if (!IsFrozen()) return life <= 0;
    Explosion();
    AchievmentMain::SendEvent(AchievmentMain::AchievementID::BadSanta, 1);
    SetLife(-1);
    return true;
}

bool AiControll::ExplodeIfDead() {
    if (!CheckDeath()) return false;
    if (!IsDead()) Explosion();
    return true;
}

// The points are paid first, while the object and its position still exist, and only while the
// level is enabled; the unit ends either way. hasDied makes a second call harmless to the score,
// whatever the state says.
void AiControll::Death() {
    if (hasDied) return;
    hasDied = true;
    if (Level::instance->enabled()) AddPoints();
    state = States::Dead;
    cancelCalls();
    LifeParent::Death();
    KillTweens();
}

void AiControll::AddPoints() {
    Level::instance->AddPoints(points, unitName, Position());
    Level::instance->ComboMaker(Position());
}

// The two ice tweens call setters on this unit, so they are stopped by their own handles as well
// as through the object.
void AiControll::KillTweens() {
    engine::killTweens(object());
    tweenAnim1.kill();
    tweenAnim2.kill();
}

void AiControll::DieAnimation(bool canUseIt) {
    if (IsDead()) return;
    // Without a death view the test ends before a random number is drawn; with one a number is
    // drawn even if canUseIt is false. At the default chance of 0.3, a draw of 0.2 shows the view
    // and 0.5 bursts the unit.
    if (!deathView || engine::rulesRandom().real() > chanceToFlyAway || !canUseIt) return Explosion();

    if (Level::instance->isFreezeSpecialWork) {
        ShatterIce();
    } else {
        ShowDeathView();
    }
    Death();
}

void AiControll::ShowDeathView() {
    // The view is a child of this object, which Death destroys straight after, so it has to be
    // released before that.
    remains::Release(deathView->DeathView());
    deathView->ShowDeath();
    if (const auto flyAway = deathView.as<UnitVandalFlyAway>()) {
        // On a phone a scale of 1 becomes 0.7; a tablet takes its scale as it is.
        flyAway->particleScale = TextureSelector::IsPhone() ? scaleIphone - kPhoneParticleShrink : scaleIpad;
        flyAway->Scale();
    }
    EffectDieAnimation();
}

void AiControll::Explosion() {
    if (IsDead()) return;
    if (IsFrozen()) {
        ShatterIce();
    } else {
        ScatterParts();
    }
    Death();
}

void AiControll::ScatterParts() {
    if (!isExplosionFromLightning) {
        explosionPartsPower = scatterPartsBasePower;
    } else if (const int power = TowerPower(); power >= 0) {
        const int factor = power <= kTopPowerLevel ? power + 1 : kTopPowerLevel;
        explosionPartsPower = scatterPartsBasePowerlightning * static_cast<float>(factor);
    }

    const auto aside = [] { return engine::looksRandom().whole(-kPartSpread, kPartSpread); };
    for (auto& slot : body) {
        const auto part = Activator::CreateObject(particlesName, Position() + glm::vec3{aside(), kPartHeight, aside()});
        // If no part can be had, the rest are given up too, but Explosion still goes on to Death.
        if (!part) return;
        slot = part;
        part->setLocalScale(DeviceScale());
        part->setLayer(object().layer());
        // This body is the part's physics body and hides the array of the same name. Its mass is
        // set before the push, so that partsWeight counts in it.
        if (const auto body = part->get<engine::Body>()) {
            body->mass = partsWeight;
            body->addExplosionForce(explosionPartsPower, part->position(), explosionPartsRadius, kPartLift);
        }
    }
}

void AiControll::ForceExplosion() {
    engine::logInfo("ForceExplosion called 1 !!!!!!!!!!!!");
    for (const auto& collider : engine::collidersWithin(Position(), kPushRadius)) {
        const auto body = collider->body();
        // Only colliders with the loose parts' tag are pushed, so living units nearby stay where
        // they are.
        if (!body || collider->tag() != JointLife::kPartTag) continue;
        body->addExplosionForce(kPushImpulse, Position(), kPushRadius, kPartLift, engine::Push::Impulse);
        engine::logInfo("ForceExplosion called 4 !!!!!!!!!!!!");
    }
}

}  // namespace arkon
