/*
 * Checks the soldiers that carry something explosive: how many blasts they cause, when, whom these
 * hurt and whether the kill is counted. A test puts a soldier out at a range from the wall, harms
 * him through `hurt` or lets him arrive, then counts the `SplashDamage` objects in the scene.
 * Blasts last for a short while, so the loops let time pass between rounds to start the next one
 * with none.
 */
#include <set>

#include "SoldierGround.h"
#include "battle/damage/SplashDamage.h"
#include "units/soldiers/UnitKamikaze.h"

namespace {

using namespace arkon;
using namespace harness;

class Explosives : public SoldierGround {
protected:
    /// Those that have flashed and have yet to do their damage.
    static std::size_t blasts() { return all<SplashDamage>().size(); }
};

TEST_F(Explosives, AFrozenOneShattersWithExactlyOneBlastAndOnePay) {
    for (const std::string_view kind : {kBarrel, kFlamer, kGrenadier, kKamikaze, kMissiler}) {
        for (const auto blow : {hurt::hit, hurt::shock}) {
            SCOPED_TRACE(kind);
            const int kills = level().killsCount;
            const Unit unit = putOut(kind, 300);
            hurt::freeze(unit, 5);
            // A blow of 1 is enough to shatter a frozen soldier, whether it is a hit or a shock.
            blow(unit, 1);
            EXPECT_EQ(blasts(), 1U);
            EXPECT_EQ(level().killsCount, kills + 1);
            play.run(0.5);
        }
    }
}

TEST_F(Explosives, BlowingUpOnTheWallHitsOnceAndPaysNothing) {
    for (const std::string_view kind : {kBarrel, kKamikaze}) {
        SCOPED_TRACE(kind);
        const Unit unit = putOut(kind, 80);
        // The unit is gone after the hit, so its damage has to be read first.
        const float damage = unit->Damage();
        EXPECT_EQ(awaitHit(), damage);
        EXPECT_FALSE(unit);
        EXPECT_EQ(blasts(), 1U);
        // These two seconds prove that no second hit follows, and they also clear the blast away
        // before the next kind is put out.
        EXPECT_EQ(towerDamageIn(2), 0);
        EXPECT_EQ(level().killsCount, 0);
    }
}

TEST_F(Explosives, ABurnEndsInTheBlastOnTime) {
    struct Case {
        std::string_view kind;
        double least, most;
    };
    for (const auto& [kind, least, most] :
         {Case{kFlamer, 1.5, 2}, {kGrenadier, 1.3, 1.8}, {kKamikaze, 1.3, 1.5}, {kMissiler, 2, 2.5}}) {
        SCOPED_TRACE(kind);
        const Unit unit = putOut(kind, 300);
        hurt::ignite(unit);
        // The range becomes its middle and half its width, with 0.04 s to spare: 1.5 to 2 s is
        // checked as 1.75 s, give or take 0.29 s.
        EXPECT_NEAR(secondsUntilGone(unit), (least + most) / 2, (most - least) / 2 + 0.04);
        EXPECT_EQ(blasts(), 1U);
        play.run(0.5);
    }
}

TEST_F(Explosives, ABarrelKilledInACrowdPaysAndTakesItsNeighbourAlong) {
    // Stands at the barrel's distance from the wall and 30 units beside it, at x = -100 against
    // the default -130.
    const Unit neighbour = putUnit(kSoldier, {-100, kWallZ + 250});
    hurt::hit(putOut(kBarrel, 250), kLethal);
    secondsUntilGone(neighbour);
    // Just the barrel was hit, so the second kill has to come from its blast.
    EXPECT_EQ(level().killsCount, 2);
    EXPECT_EQ(towerDamage(), 0);
}

TEST_F(Explosives, TheBarrelCarrierRunsOnThroughWhatDoesNotKillHim) {
    const Unit unit = putOut(kBarrel, 250);
    play.run(0.5);
    const float start = rangeOf(unit);
    hurt::hit(unit, 1);
    hurt::blast(unit, 0.1f, 1);
    hurt::toxic(unit, 0.95f, 1);
    hurt::shock(unit, 1);
    play.run(1);
    // One second of running covers `speed` units, so none of the four blows may have cost him any
    // way.
    EXPECT_NEAR(rangeOf(unit), start - unit->speed, 1);
    EXPECT_EQ(unit->animations->current(), "runShock");
    hurt::release(unit);
    EXPECT_EQ(unit->animations->current(), "run");
    EXPECT_EQ(unit->state, States::Searching);
}

TEST_F(Explosives, TheBarrelCarrierSuffersMoreFromAQuakeAndRecoversFromIt) {
    const Unit unit = putOut(kBarrel, 120);
    hurt::beginQuake(unit);
    hurt::quakeTick(unit, 10);
    // A tick of 10 takes 17 off his life, which is 1.7 times the harm.
    EXPECT_FLOAT_EQ(unit->Life(), unit->lifeMax - 17);
    hurt::endQuake(unit);
    const float damage = unit->Damage();
    EXPECT_EQ(awaitHit(), damage);
}

TEST_F(Explosives, AMeltingBarrelGoesOffOnlyIfThePoolWasLethal) {
    for (const bool isLethal : {false, true}) {
        const Unit unit = putOut(kBarrel, 250);
        // Counted twice, 0.4 of his life makes 0.8 and leaves him alive, while 0.6 makes 1.2 and
        // kills him.
        hurt::toxic(unit, 0, unit->Life() * (isLethal ? 0.6f : 0.4f));  // It counts twice.
        play.run(1.1);
        ASSERT_EQ(blasts(), isLethal ? 1U : 0U);
        for (const auto& blast : all<SplashDamage>()) EXPECT_GE(blast->Position().y, 0);
        // With or without a blast he disappears about 2 s after the pool: 1.1 s have passed and
        // 0.9 s remain.
        EXPECT_NEAR(secondsUntilGone(unit), 0.9, 0.06);
    }
    EXPECT_EQ(level().killsCount, 2);
}

TEST_F(Explosives, OnlyTheKamikazesSecondAttackLunges) {
    std::set<std::string> seen;
    // The attack clip can differ from one kamikaze to the next, so they are sent one by one until
    // both clips have been seen. A failed check ends the loop as well.
    while (seen.size() < 2 && !HasFailure()) {
        const auto unit = putOut<UnitKamikaze>(kKamikaze, 50);
        play.runUntil([&] { return unit->state == States::Attacking; }, 1);
        const std::string clip(unit->animations->current());
        const float start = rangeOf(unit);
        // Playing time is the clip's length divided by `aniSpeed`. Halfway through the clip, half
        // of the lunge should be done.
        play.run(0.5 * unit->animations->length(clip) / unit->aniSpeed);
        EXPECT_NEAR(start - rangeOf(unit), clip == "attack2" ? unit->jumpForwardDist / 2 : 0, 2);
        seen.insert(clip);
        play.run(1);
    }
}

}  // namespace
