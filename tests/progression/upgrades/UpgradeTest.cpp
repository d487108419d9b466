/*
 * Checks what upgrades cost and what they do, computing most expected numbers from the balance
 * settings through XMLTest, so that a change of balance needs no change here. The tests set a
 * level with setUpgradeLevel, or buy one, and then read the effect from the weapons, the tower and
 * Prefs, which the whole game shares. A new fixture with its own booted game is built for each
 * test, so levels and money don't carry over within it.
 */
#include <gtest/gtest.h>

#include "battle/effects/LightningNew.h"
#include "battle/tower/ArkonScript.h"
#include "content/weapons/Weapons.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "progression/upgrades/MultiLightningUpgrade.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "support/Battle.h"
#include "support/Shopping.h"

namespace {

using namespace arkon;
using harness::setMoney;
using harness::setUpgradeLevel;
using harness::upgrade;

class Upgrades : public testing::Test {
protected:
    // The member play is initialised before this body runs, so a game exists by the time its boot
    // is finished.
    Upgrades() { harness::finishBoot(play); }

    harness::Harness play{harness::game()};
};

TEST_F(Upgrades, EachLevelCostsMoreUpToTheLastWhichIsNotForSale) {
    Upgrade& power = upgrade("upgradeLightning");
    const float first = XMLTest::GetFloat(power.upgradeName, "Price");
    // The price rises by a fixed amount per level. With a Price of 100 and a PriceAddKoef of 0.5
    // the step is 50, so the levels cost 100, 150, 200 and so on.
    const float step = first * XMLTest::GetFloat(power.upgradeName, "PriceAddKoef");

    // One short of the price must change nothing, while the exact price below must suffice and
    // leave a balance of zero. Together they pin the comparison at its boundary.
    setMoney(first - 1);
    EXPECT_EQ(power.IsBuyAble(Moneta::Score), BuyResult::NotEnoughMoney);
    power.BuyThis(Moneta::Score);
    EXPECT_EQ(power.level, 0);

    setMoney(first);
    power.BuyThis(Moneta::Zennar);
    EXPECT_EQ(power.level, 1);
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 0) << "it is paid in score whatever the currency";
    EXPECT_EQ(power.price, first + step);

    setMoney(1e6f);
    // A stored level may lie beyond the maximum. Both cases keep the price of the last level that
    // was for sale: with a maxLevel of 15 that is the first price plus 14 steps, not 15.
    for (const int saved : {power.maxLevel, power.maxLevel + 7}) {
        setUpgradeLevel(power.upgradeName, saved);
        EXPECT_EQ(power.IsBuyAble(Moneta::Score), BuyResult::GradeMaxed);
        EXPECT_EQ(power.price, first + step * static_cast<float>(power.maxLevel - 1));
    }
    // A negative stored level counts as none.
    setUpgradeLevel(power.upgradeName, -3);
    EXPECT_EQ(power.level, 0);
}

TEST_F(Upgrades, AllPricesAreWholeAndNoResearchTakesMoreThanFiveMinutes) {
    // The exact number keeps the loop below from passing on a list that is empty or incomplete, so
    // adding an upgrade means changing it.
    ASSERT_EQ(UpgradeLogic::instance->upgrades.size(), 20);
    for (const auto& each : UpgradeLogic::instance->upgrades) {
        // The maximum itself is left out, because nothing more is sold there.
        for (int level = 0; level < each->maxLevel; ++level) {
            setUpgradeLevel(each->upgradeName, level);
            // The screen compares with the money cut to a whole number, and a purchase with all of it.
            EXPECT_EQ(each->price, std::trunc(each->price)) << each->upgradeName;
            EXPECT_EQ(each->ResearchTime().count() > 0, each->IsResearchable()) << each->upgradeName;
            EXPECT_LE(each->ResearchTime(), std::chrono::minutes(5)) << each->upgradeName;
        }
    }
    // The name differs from a real one just in its small l, so lookup has to respect case.
    EXPECT_FALSE(UpgradeLogic::GetUpgrade("upgradelightning"));
}

TEST_F(Upgrades, CheckpointBringsLevelsBack) {
    setUpgradeLevel("upgradeMines", 2);
    UpgradeLogic::instance->SaveLevelUpgrades();
    setUpgradeLevel("upgradeMines", 4);
    UpgradeLogic::instance->ResetLevelUpgrades();
    // Read from Prefs rather than from the upgrade, so the reset has to reach the stored level
    // too.
    EXPECT_EQ(Prefs::GetInt("upgradeMines"), 2);
}

TEST_F(Upgrades, BoltsThickenForFiveLevelsAndThenGainAStrand) {
    struct Look {
        int level, strands, glow;
        float thickness;
    };
    const float damage = XMLTest::GetFloat("weaponLightning", "Power");
    const float add = XMLTest::GetFloat("upgradeLightning", "DamageAdd");
    const WeaponLightning& bolt = *content::lightning();

    // The rows fit one rule: a strand more for every five levels, up to three, and within a strand
    // 2 more glow and 0.5 more thickness per level. Level 12 is two levels into the third strand,
    // giving 12 + 2 * 2 = 16 and 4 + 2 * 0.5 = 5. Level 15 gains no fourth strand and keeps the
    // fullest look.
    for (const Look& look : {Look{0, 1, 12, 4}, {4, 1, 20, 6}, {5, 2, 12, 4}, {12, 3, 16, 5}, {15, 3, 20, 6}}) {
        SCOPED_TRACE(look.level);
        setUpgradeLevel("upgradeLightning", look.level);
        EXPECT_FLOAT_EQ(bolt.damage, damage + add * static_cast<float>(look.level));
        EXPECT_EQ(content::chainLightning()->damage, bolt.damage);
        EXPECT_EQ(bolt.countOfLightnings, look.strands);
        EXPECT_EQ(bolt.lightningView->glowWidth, look.glow);
        EXPECT_EQ(bolt.lightningView->lightningThickness, look.thickness);
    }

    setUpgradeLevel("upgradeLightning", 2);
    // The five levels come on top of the two owned, so damage is that of level 7, while the stored
    // level stays 2. The look has its own numbers: the rule of the table above would give a glow
    // of 16 here.
    upgrade("upgradeLightning").CallSkinUpgrade(5);
    EXPECT_FLOAT_EQ(bolt.damage, damage + add * 7);
    EXPECT_EQ(bolt.countOfLightnings, 2);
    EXPECT_EQ(bolt.lightningView->glowWidth, 15);
    EXPECT_FLOAT_EQ(bolt.lightningView->random, 4.4f);
    EXPECT_EQ(Prefs::GetInt("upgradeLightning"), 2);
}

TEST_F(Upgrades, WeaponsAndRatesGrowFromTheirOwnBalanceHoweverOftenApplied) {
    for (const char* id : {"upgradeSphereLightning", "upgradeChainLightning", "upgradeMultiLightning",
                           "upgradeArkonLifeRegen", "upgradeArkonEnergyRegen"}) {
        setUpgradeLevel(id, 3);
    }
    // Setting a level has already applied it, so this applies it again. An upgrade must therefore
    // start from the balance and not from the current value: from 10 with 2 per level, level 3 has
    // to stay 16 and not become 22.
    UpgradeLogic::instance->CallAll();

    const auto balance = XMLTest::GetFloat;
    // The sphere's first level adds no damage, so level 3 has two additions where the regeneration
    // rates below have three.
    EXPECT_FLOAT_EQ(content::sphere()->damage,
                    balance("weaponSphere", "Power") + 2 * balance("upgradeSphereLightning", "DamageAdd"));
    EXPECT_FLOAT_EQ(content::sphere()->percentMaxEnergy, 1.0f / 9);
    EXPECT_EQ(content::chainLightning()->bolts, 3 * XMLTest::GetInt("upgradeChainLightning", "BoltsAdd"));
    EXPECT_EQ(*MultiLightningUpgrade::maxCountOfLightnings, 4);
    EXPECT_FLOAT_EQ(ArkonScript::instance->lifeRegen,
                    balance("arkon", "LifeRegen") + 3 * balance("upgradeArkonLifeRegen", "Add"));
    EXPECT_FLOAT_EQ(ArkonScript::instance->energyRegen,
                    balance("arkon", "EnergyRegen") + 3 * balance("upgradeArkonEnergyRegen", "Add"));
}

TEST_F(Upgrades, BuyingAMaximumFillsTheTowerUpToIt) {
    setMoney(1e6f);
    for (const std::string pool : {"Life", "Energy"}) {
        const std::string id = "upgradeArkonMax" + pool;
        // A low value to start from shows that the purchase fills the pool and doesn't just raise
        // its maximum.
        Prefs::SetFloat("arkon" + pool, 10);
        setUpgradeLevel(id, 2);
        upgrade(id).BuyThis(Moneta::Score);

        const float step = XMLTest::GetFloat(id, "Add") * XMLTest::GetFloat(id, "KoefSumMultiplier");
        // The purchase goes from level 2 to 3, and level n adds n steps to the maximum. With a
        // step of 5, level 3 stands 5 + 10 + 15 = 30 above the base.
        EXPECT_FLOAT_EQ(Prefs::GetFloat("arkon" + pool), XMLTest::GetFloat("arkon", pool) + (1 + 2 + 3) * step);
    }
    EXPECT_EQ(ArkonScript::instance->life, ArkonScript::instance->lifeMax);
    EXPECT_EQ(ArkonScript::instance->energy, ArkonScript::instance->maxEnergy);
}

}  // namespace
