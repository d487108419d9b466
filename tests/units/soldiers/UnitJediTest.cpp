/*
 * Checks the soldiers with swords: the leap to the wall, the rhythm of the blows, freezing, dying
 * while burning or melting, and the leader's aura. The fixture adds a measurement of the highest
 * point on the way to a hit, by which the tests tell a leap from a walk: about 76 units against 0.
 */
#include "SoldierGround.h"

namespace {

using namespace arkon;
using namespace harness;

class SwordFighter : public SoldierGround {
protected:
    /// Steps to his next hit on the tower, and answers how high above the ground he got.
    float heightBeforeHit(const Unit& unit) {
        float top = 0;
        const float before = towerDamage();
        // Runs after each step, so the condition also records the height. It does so before it
        // checks for the hit, to include the last step.
        const auto hasHit = [&] {
            top = std::max(top, unit->Position().y - unit->HeightSpawn());
            return towerDamage() > before;
        };
        play.runUntil(hasHit, 10);
        return top;
    }
};

TEST_F(SwordFighter, LeapsOnceLandsOnHisFeetAndSwingsOn) {
    const Unit unit = putOut(kSwordsman, 260);
    EXPECT_NEAR(heightBeforeHit(unit), 76, 2);
    play.run(0.3);
    EXPECT_FLOAT_EQ(unit->Position().y, unit->HeightSpawn());
    EXPECT_NEAR(rangeOf(unit), 25, 8);

    awaitHit();
    const float period = unit->animations->length("attack1") / unit->aniSpeed + unit->waitBeforeAttacks;
    // A period is one swing and the pause after it. Counting starts at a hit, so 3.5 periods hold
    // three more hits, with half a period of margin on either side.
    EXPECT_EQ(towerDamageIn(3.5 * period), 3 * unit->Damage());

    hurt::hit(unit, 1);
    play.run(1);
    EXPECT_GT(rangeOf(unit), 50) << "a blow throws him backwards";
    // He has to cover the way again after the blow, but this time on foot.
    EXPECT_NEAR(heightBeforeHit(unit), 0, 0.01f);
}

TEST_F(SwordFighter, FightsOnAfterAThawAtTheWallEvenIfFrozenInMidSwing) {
    // Badly hurt he crawls, and a crawl turns so tightly that he never leaves the wall to touch it anew.
    for (const float lifeShare : {1.0f, 0.25f}) {
        const Unit unit = putOut(kSwordsman, 200);
        awaitHit();
        awaitHit();
        unit->SetLife(lifeShare * unit->lifeMax);
        // The hit has just landed, so the frost catches him in the middle of a swing.
        hurt::freeze(unit, 1);
        play.run(1);
        EXPECT_TRUE(unit->IsFrozen());
        EXPECT_GT(awaitHit(), 0) << "life share " << lifeShare;
        EXPECT_GT(rangeOf(unit), 15);
        hurt::hit(unit, kLethal);
        play.run(1);
    }
}

TEST_F(SwordFighter, TheFreezeSpecialKeepsHimDownOrKillsHimInTheAir) {
    const Unit leaper = putOut(kSwordsman, 200);
    // The first swordsman was already under way when the special began, and dies of it before he
    // reaches the tower. The one put out below starts under it and must stay on the ground.
    level().isFreezeSpecialWork = true;
    EXPECT_NEAR(secondsUntilGone(leaper), 0.8, 0.06);
    EXPECT_EQ(towerDamage(), 0);
    EXPECT_NEAR(heightBeforeHit(putOut(kSwordsman, 200)), 0, 0.01f);
}

TEST_F(SwordFighter, StillDiesWhenHitWhileBurningOrMelting) {
    // A dealer that already holds him goes on, though no new one would find him.
    struct Stray final : IDamageDealer {
        float Damage() const override { return 0; }
        void SetDamage(float /*value*/) override {}
        glm::vec3 Position() const override { return {}; }
        void MakeDamage(IDamageTaker& taker) override { taker.TakeDamage(*this); }
    } stray;

    for (const bool burns : {true, false}) {
        const Unit unit = putOut(kSwordsman, 300);
        burns ? hurt::ignite(unit) : hurt::toxic(unit, 0, 1);
        // Little life is left for the fire or the melt to take. The dealer's own damage is 0, so
        // its blow may not get in the way of that death.
        unit->SetLife(10);
        play.run(0.2);
        stray.MakeDamage(*unit);
        EXPECT_LT(secondsUntilGone(unit), 3.5);
    }
    EXPECT_EQ(level().killsCount, 2);
}

TEST_F(SwordFighter, TheLeaderBuffsTheFirstFiveWhoAreNearAndWillingUntilHeIsHit) {
    const Unit far = putUnit(kSoldier, {-130, -250});
    const Unit unwilling = putUnit(kSoldier, {-150, 200});
    unwilling->allowJediAuraBuff = false;
    std::vector<Unit> squad;
    squad.reserve(6);
    // One more than the leader can buff, and all six within his reach, so that the last must go
    // without.
    for (int i = 0; i < 6; ++i) squad.push_back(putUnit(kSoldier, {-180 + 15 * i, 220}));
    const Unit leader = putOut(kLeader, 280);

    // Despite its name this is a factor: 1 means no buff, and a buffed soldier does 1.25 times his
    // damage.
    EXPECT_EQ(far->DamageBuffPercent(), 1);
    EXPECT_EQ(unwilling->DamageBuffPercent(), 1);
    EXPECT_EQ(squad[5]->DamageBuffPercent(), 1);
    EXPECT_EQ(squad[4]->Damage(), 1.25f * squad[4]->damage);

    // Keeps hold of this very object. If a renewal replaced it with a new one, the reference would
    // be empty after 3.5 s.
    const auto view = squad[0]->object().findChild("AuraView");
    play.run(3.5);
    EXPECT_TRUE(view) << "a renewed aura doesn't blink";

    hurt::chainLink(leader, 1);
    play.run(1.1);
    EXPECT_EQ(squad[0]->DamageBuffPercent(), 1);
    EXPECT_FALSE(view);
}

}  // namespace
