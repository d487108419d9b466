/*
 * Checks the lightning and its chain variant by holding fingers on Dummy targets and measuring
 * life lost, energy drained and channels ended. A bolt holds one enemy at a time and ends on
 * release, in a pause, without energy or when it finds nobody. The tests of damage and drain first
 * run for a moment, so that the bolt has taken hold, and then compare the change over a known time
 * with the weapon's damage and energyCost, both of which are per second.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/Range.h"
#include "battle/effects/LightningNew.h"
#include "battle/weapons/WeaponChanger.h"
#include "content/weapons/Weapons.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/scene/Time.h"
#include "progression/upgrades/MultiLightningUpgrade.h"

namespace arkon {
namespace {

using harness::screenPointOf;

TEST(Lightning, BurnsASoldierDownAndCountsOneHit) {
    Range range;
    const engine::Ref<AiControll> soldier = Range::soldier(kLeft);
    range.fingerDown(Range::on(*soldier));
    range.runUntil([&] { return !soldier; }, 2);
    range.fingerUp();
    range.step(2);

    EXPECT_EQ(Range::level().killsCount, 1);
    EXPECT_EQ(Range::level().shots, 1);
    EXPECT_EQ(Range::level().hits, 1);
    EXPECT_EQ(Range::tower().lightningsCount, 0);
}

TEST(Lightning, DealsAndDrainsTheSameAtAnyPace) {
    for (const auto& [frameRate, timeScale] : {std::pair{30, 1.0f}, {60, 1.0f}, {120, 1.0f}, {60, 0.5f}}) {
        SCOPED_TRACE(fmt::format("{} frames a second at time scale {}", frameRate, timeScale));
        Range range({.frameRate = frameRate});
        const Dummy& dummy = range.dummy(kLeft);
        const Dummy& bystander = range.dummy(kLeft + glm::vec3(0, 0, 18));
        engine::setTimeScale(timeScale);
        range.fingerDown(Range::on(dummy));
        range.run(0.2);

        // The losses are added up, so the result doesn't depend on which of the two dummies the
        // bolt takes.
        const float lostBefore = dummy.Lost() + bystander.Lost();
        const float energyBefore = Range::tower().energy;
        range.run(2);
        const WeaponLightning& bolt = *content::lightning();
        // Two in the trigger: the held one is struck twice a step.
        EXPECT_NEAR(dummy.Lost() + bystander.Lost() - lostBefore, 2 * 2 * bolt.damage, 0.09f * bolt.damage);
        // The bystander doesn't double the drain: two seconds cost 2 * energyCost, though they
        // deal 2 * 2 * damage.
        EXPECT_NEAR(energyBefore - Range::tower().energy, 2 * bolt.energyCost, 0.01f);
        EXPECT_EQ(std::min(dummy.Lost(), bystander.Lost()), 0) << "it holds one at a time";
    }
}

TEST(Lightning, EachEnemyInTheTriggerStrikesTheHeldOneAgain) {
    for (const int bystanders : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("{} more in the trigger", bystanders));
        Range range;
        const Dummy& held = range.dummy(kLeft);
        std::vector<const Dummy*> others;
        for (const float side : {18.0f, -18.0f}) {
            if (std::ssize(others) < bystanders) others.push_back(&range.dummy(kLeft + glm::vec3(0, 0, side)));
        }
        range.fingerDown(Range::on(held));
        range.run(0.2);

        const float lostBefore = held.Lost();
        range.run(1);
        const float damage = content::lightning()->damage;
        // The held one is struck once for each enemy in the trigger, itself included, so with two
        // bystanders it loses 3 * damage in a second.
        EXPECT_NEAR(held.Lost() - lostBefore, static_cast<float>(1 + bystanders) * damage, 0.03f * damage);
        for (const Dummy* other : others) EXPECT_EQ(other->Lost(), 0) << "only the held one loses life";
    }
}

TEST(Lightning, FingersShareDamageDrainAndStrands) {
    Range range;
    MultiLightningUpgrade::isBought = true;
    MultiLightningUpgrade::maxCountOfLightnings = 3;
    WeaponLightning& bolt = *content::lightning();
    bolt.countOfLightnings = 3;
    const auto strands = [] { return engine::sceneRoot().getAllInTree<LightningNew>().size(); };
    const Dummy& first = range.dummy(kLeft);
    const Dummy& second = range.dummy(kRight);

    range.fingerDown(Range::on(first), 0);
    range.step(2);
    EXPECT_EQ(strands(), 3U);
    range.fingerDown(Range::on(second), 1);
    range.step(3);
    // The three strands are shared out and rounded up: one finger has all 3, two have 2 each and
    // so 4 together, and three have 1 each and so 3.
    EXPECT_EQ(strands(), 4U);

    const float lostBefore = second.Lost();
    const float energyBefore = Range::tower().energy;
    range.run(1);
    // Two fingers split the damage, so this dummy loses half, and the drain of both bolts together
    // stays at one energyCost.
    EXPECT_NEAR(second.Lost() - lostBefore, bolt.damage / 2, 0.02f * bolt.damage);
    EXPECT_NEAR(energyBefore - Range::tower().energy, bolt.energyCost, 0.01f);

    range.fingerDown(Range::on(range.dummy(kNearLeft)), 2);
    range.fingerDown(Range::on(range.dummy(kNearRight)), 3);
    range.step(3);
    EXPECT_EQ(Range::tower().lightningsCount, 3);
    EXPECT_EQ(strands(), 3U);
    EXPECT_EQ(first.channelEnds.size(), 1U) << "a fourth finger ends the oldest";
    EXPECT_THAT(second.channelEnds, testing::IsEmpty());
}

TEST(Lightning, DiesOnBareGroundUnlessItFindsSomebodyInTime) {
    Range range;
    const Dummy& dummy = range.dummy(kLeft);
    range.fingerDown(screenPointOf(kRight));
    // 0.6 seconds without an enemy are too long for a bolt, while the 0.4 further down are not, so
    // the limit lies between them.
    range.run(0.6);
    EXPECT_TRUE(Range::shots().empty());
    range.fingerMove(Range::on(dummy));
    range.run(0.2);
    EXPECT_EQ(dummy.Lost(), 0) << "the finger has to come down anew";
    range.fingerUp();
    EXPECT_EQ(Range::level().shots, 1);
    EXPECT_EQ(Range::level().hits, 0);

    range.run(0.5);
    range.fingerDown(screenPointOf(kRight));
    range.run(0.4);
    range.fingerMove(Range::on(dummy));
    range.run(1);
    range.fingerMove(screenPointOf(kRight));
    range.run(0.1);
    EXPECT_THAT(dummy.channelEnds, testing::ElementsAre(testing::FloatNear(1, 0.06f)));
    EXPECT_EQ(Range::level().hits, 1);
}

TEST(Lightning, EndsWithTheEnergy) {
    Range range;
    const Dummy& dummy = range.dummy(kLeft);
    // At energyCost a second, half of that lasts half a second, well within the hold of one
    // second, because nothing recharges while the bolt is alive.
    Range::tower().energy = content::lightning()->energyCost / 2;
    range.hold(Range::on(dummy), 1);
    EXPECT_THAT(dummy.channelEnds, testing::ElementsAre(testing::FloatNear(0.5f, 0.06f)));

    range.fingerDown(Range::on(dummy));
    EXPECT_TRUE(Range::shots().empty());
}

TEST(Lightning, EndsAtAPauseAndFiresAgainAfterIt) {
    Range range;
    const Dummy& dummy = range.dummy(kLeft);
    range.fingerDown(Range::on(dummy));
    range.run(0.3);
    GUIMain::SetPause();
    range.step();
    const float lost = dummy.Lost();
    const float energy = Range::tower().energy;
    EXPECT_TRUE(Range::shots().empty());
    EXPECT_THAT(dummy.channelEnds, testing::ElementsAre(1));

    range.fingerUp();
    // A touch in the pause must neither strike nor drain, and the energy must not recharge either,
    // so both numbers stay exactly as they were.
    range.hold(Range::on(dummy), 0.5);
    EXPECT_EQ(dummy.Lost(), lost);
    EXPECT_EQ(Range::tower().energy, energy);

    GUIMain::SetUnPause();
    range.run(0.5);
    range.hold(Range::on(dummy), 0.3);
    EXPECT_GT(dummy.Lost(), lost);
}

TEST(Lightning, LetsGoOfAUnitThatSomethingElseKilled) {
    Range range;
    Dummy& held = range.dummy(kLeft);
    range.fingerDown(Range::on(held));
    range.run(0.2);
    const Dummy& next = range.dummy(kLeft + glm::vec3(0, 0, 18));
    held.SetLife(0);
    // Life and state are set directly, so the death doesn't come from the bolt, which has to
    // notice it and pass on to the next dummy without taking the dead one below 0.
    held.state = AiControll::States::Dead;
    range.run(0.2);
    EXPECT_EQ(held.life, 0);
    EXPECT_GT(next.Lost(), 0);
}

TEST(Lightning, FinishesASoldierLeftStandingWithNoLife) {
    Range range;
    const engine::Ref<AiControll> soldier = Range::soldier(kLeft);
    range.step();
    // With no life but not yet Dead, the soldier must not be skipped: the bolt has to finish it
    // and count the kill.
    soldier->SetLife(0);
    range.hold(Range::on(*soldier), 0.2);
    EXPECT_FALSE(soldier);
    EXPECT_EQ(Range::level().killsCount, 1);

    // Unlike the soldier, a dummy is still there after its death, so repeated strikes would show;
    // it may take one in 0.3 seconds.
    Dummy& slowToDie = range.dummy(kRight);
    slowToDie.SetLife(0);
    range.hold(Range::on(slowToDie), 0.3);
    EXPECT_EQ(slowToDie.channelHits, 1);
}

TEST(ChainLightning, JumpsToTheNearestInTurnAndGrows) {
    Range range;
    Prefs::SetInt("upgradeChainLightning", 1);
    // The purchase is written first, because the access is refreshed from it.
    WeaponChanger::instance->RefreshAccess();
    WeaponChainLightning& chain = *content::chainLightning();
    chain.damage = 100;
    chain.energyCost = 10;
    chain.bolts = 3;
    chain.range = 150;
    // At an energyCost of 10 a second the pool of 10 fills in about one second, so nothing has
    // jumped at 0.9 and the first jump falls within the next 0.3.
    WeaponChainLightning::needEnergyToSpawn = 10;
    WeaponChainLightning::boltDamageAdd = 1;

    const Dummy& held = range.dummy({100, 0, 280});
    // Created out of turn, so the order of the jumps must come from distance: from x 100 the
    // nearest is 30, then -40, then -100.
    const Dummy& third = range.dummy({-100, 0, 280});
    const Dummy& first = range.dummy({30, 0, 280});
    const Dummy& second = range.dummy({-40, 0, 280});
    const Dummy& beyondTheLastLink = range.dummy({-170, 0, 280});
    range.fingerDown(Range::on(held));
    range.run(0.9);
    EXPECT_EQ(first.Lost(), 0) << "the pool isn't full yet";

    range.runUntil([&] { return first.Lost() > 0; }, 0.3);
    range.run(0.2);
    EXPECT_EQ(second.Lost(), 0);
    EXPECT_EQ(Range::tower().lightningsCount, 1);
    range.run(0.65);
    // Each jump multiplies the damage by 1 + boltDamageAdd = 2, so 100 grows to 200, 400 and 800.
    EXPECT_EQ(first.Lost(), 200);
    EXPECT_EQ(second.Lost(), 400);
    EXPECT_EQ(third.Lost(), 800);
    EXPECT_EQ(Range::shots().size(), 1U);

    range.run(1);
    EXPECT_EQ(first.Lost(), 200) << "struck once until it moves on";
    EXPECT_EQ(beyondTheLastLink.Lost(), 0) << "out of range of the held one";
    range.fingerUp();
    range.step(2);
    EXPECT_EQ(Range::level().shots, 1);
    EXPECT_EQ(Range::tower().lightningsCount, 0);
}

}  // namespace
}  // namespace arkon
