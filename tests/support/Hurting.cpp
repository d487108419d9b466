/*
 * Deals damage to one enemy without firing a weapon. Most functions look the enemy up through
 * found or foundOnGround, which give null when it must be left alone, and then let a short-lived
 * Dealer change its life and call its reaction. blast and drop use the game's own splash and force
 * objects instead. startProvingGround prepares a battle in which the tower's losses can be
 * measured with towerDamage.
 */
#include "support/Hurting.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponForce.h"
#include "content/weapons/Weapons.h"
#include "units/infantry/UnitVandal.h"

namespace harness::hurt {
namespace {

using namespace arkon;

// The share that blast and toxic take is a part of this radius.
constexpr float kRadius = 60;
constexpr float kContactSeconds = 0.05f;
constexpr float kLift = 60;
const glm::vec3 kThrow{0, 30, 80};

/// Answers what a reaction asks of its dealer. The functions below do the dealing.
class Dealer final : public IEarthQuakeDealer,
                     public IChannelDamageDealer,
                     public ILaserDealer,
                     public IToxicDealer,
                     public IIgniteDealer,
                     public IForceDealer {
public:
    // The defaults suit dealers whose damage or position plays no part, such as those that set
    // life straight to 0.
    explicit Dealer(float damage = 0, glm::vec3 position = {}) : damage(damage), position(position) {}

    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
    glm::vec3 Position() const override { return position; }
    float Radius() const override { return kRadius; }
    float ChannelTime() const override { return kContactSeconds; }
    float QuakeTime() const override { return 0; }

    void MakeDamage(IDamageTaker& taker) override {
        // Life is taken before the reaction is called, here and in the other dealing methods, so
        // the reaction sees what is left.
        taker.LoseLife(damage);
        taker.TakeDamage(*this);
    }
    void MakeChannelDamage(IChannelDamageTaker& taker) override {
        taker.LoseLife(damage);
        taker.TakeChannelDamage(*this);
    }
    void StopChannelDamage(IChannelDamageTaker& taker, float channelTime) override {
        // A contact that killed its taker is not ended, as only a live one gets the call.
        if (taker.IsLive()) taker.StopTakeChannelDamage(*this, channelTime);
    }
    void MakeLaser(ILaserTaker& taker) override {
        taker.SetLife(0);
        taker.TakeLaser(*this);
    }
    void MakeToxicDamage(IToxicTaker& taker) override {
        taker.LoseLife(damage);
        taker.TakeToxicDamage(*this);
    }
    void MakeIgnite(IIgniteTaker& taker) override {
        taker.SetLife(0);
        taker.TakeIgnite(*this);
    }
    void DoForce(IForceTaker& taker) override { taker.TakeForce(*this); }

    void Release(IForceTaker& /*taker*/, glm::vec3 /*direction*/) override {}
    void SetQuakeTime(float /*value*/) override {}
    void BeginQuake() override {}
    void EndQuake() override {}

private:
    float damage;
    glm::vec3 position;
};

/// Null unless a weapon would find it, and it takes this kind of damage.
template <class Taker>
Taker* found(const Enemy& enemy) {
    // The reference is checked first, as object() is called through it. The cast then gives null
    // for an enemy that doesn't take this kind of damage.
    return enemy && enemy->object().tag() != engine::kUntagged ? enemy.as<Taker>().get() : nullptr;
}

template <class Kind>
Kind* foundOnGround(const Enemy& enemy) {
    Kind* unit = found<Kind>(enemy);
    return unit && !unit->flyable ? unit : nullptr;
}

glm::vec3 besides(const Enemy& enemy, float share) {
    // A share of 0 is the enemy's own place, and 0.5 is 30 to its right.
    return enemy->object().position() + engine::kRight * share * kRadius;
}

}  // namespace

void hit(Enemy enemy, float damage) {
    if (auto* taker = found<IDamageTaker>(enemy)) Dealer(damage).MakeDamage(*taker);
}

void shock(Enemy enemy, float damage) {
    if (auto* taker = found<IChannelDamageTaker>(enemy)) Dealer(damage).MakeChannelDamage(*taker);
}

void release(Enemy enemy) {
    // This Dealer carries no damage; it only ends the contact and reports how long it lasted.
    if (auto* taker = found<IChannelDamageTaker>(enemy)) Dealer().StopChannelDamage(*taker, kContactSeconds);
}

void chainLink(Enemy enemy, float damage) {
    shock(enemy, damage);
    // The enemy is looked up afresh, so one that the shock has killed gets no end of contact.
    release(enemy);
}

void laser(Enemy enemy) {
    if (auto* taker = found<ILaserTaker>(enemy)) Dealer().MakeLaser(*taker);
}

void blast(Enemy enemy, float share, float damage) {
    if (!enemy) return;
    // The centre is moved away and the enemy stays where it is. The tag is not checked here, so
    // the splash itself decides whom it hurts.
    engine::instantiate(CommonResources::instance->GetGrenadeSplash()).DoDamage(damage, kRadius, besides(enemy, share));
}

void toxic(Enemy enemy, float share, float damage) {
    if (auto* unit = foundOnGround<AiControll>(enemy)) Dealer(damage, besides(enemy, share)).MakeToxicDamage(*unit);
}

void ignite(Enemy enemy) {
    if (auto* taker = found<IIgniteTaker>(enemy)) Dealer().MakeIgnite(*taker);
}

void freeze(Enemy enemy, float seconds) {
    // Being alive is what counts here, not the tag. The enemy has to be an IFreezable, as the cast
    // is used unchecked.
    if (enemy && enemy->IsLive()) enemy.as<IFreezable>()->Froze(seconds);
}

void beginQuake(Enemy enemy) {
    Dealer quake;
    // Only a UnitVandal on the ground reacts to the start of a quake; for others this does
    // nothing.
    if (auto* soldier = foundOnGround<UnitVandal>(enemy)) soldier->TakeBeginEarthQuake(quake);
}

void quakeTick(Enemy enemy, float damage) {
    AiControll* unit = foundOnGround<AiControll>(enemy);
    if (!unit) return;
    const bool isDown = unit->isEarthQuaked || unit->state == AiControll::States::Quakeed;
    // Infantry is hurt only once the quake has it down, so beginQuake has to take effect first.
    // Other ground units are hurt at each tick.
    if (enemy.as<Infantry>() && !isDown) return;
    Dealer quake(damage);
    unit->LoseLife(damage);
    unit->TakeQuakeDamage(quake);
}

void endQuake(Enemy enemy) {
    using enum AiControll::States;
    Dealer quake;
    const auto soldier = enemy.as<UnitVandal>();
    // This goes by the soldier's state and not by its tag, so one that weapons no longer find can
    // still be let out of the quake. One that is already falling counts too.
    if (soldier && (soldier->isEarthQuaked || soldier->state == Quakeed || soldier->state == Fall)) {
        soldier->TakeEndEarthQuake(quake);
    }
}

bool grab(Enemy enemy) {
    auto* taker = found<IForceTaker>(enemy);
    // Without a ragdoll there is nothing to hold, so the enemy is neither forced nor moved.
    if (!taker || !taker->RagDoll()) return false;
    Dealer().DoForce(*taker);
    // The lift comes after the force has been applied, and raises the enemy by 60 from wherever it
    // is then.
    taker->SetPosition(taker->Position() + engine::kUp * kLift);
    return true;
}

void drop(Enemy enemy) {
    // The release goes through the game's own force, because Dealer's Release does nothing. The
    // enemy must be an IForceTaker.
    if (enemy) content::force()->Release(*enemy.as<IForceTaker>(), kThrow);
}

}  // namespace harness::hurt

namespace harness {

void startProvingGround(Harness& play) {
    startBattle(play, {.quiet = true});
    arkon::ArkonScript& tower = *arkon::ArkonScript::instance;
    // Both are set together, so towerDamage starts from 0.
    tower.life = tower.lifeMax = 20000;
    tower.lifeRegen = 0;
}

float towerDamage() {
    // With lifeMax at 20000 and life down to 19850, this gives 150. It stays a true sum of the
    // losses only while lifeRegen is 0.
    return arkon::ArkonScript::instance->lifeMax - arkon::ArkonScript::instance->life;
}

}  // namespace harness
