/*
 * Plays whole stretches of the game with automatic players on a phone and on a tablet, and judges
 * the difficulty, the economy and the stability. A test fills in a Plan, play sets the device and
 * gathers a BattleRecord for each battle that run reports, and the expectations work on those
 * records alone. Catalogue boots a separate game to learn which enemies and upgrades exist.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "autoplay/Run.h"
#include "battle/level/AllEnemies.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/upgrades/Upgrade.h"
#include "support/Battle.h"
#include "support/TemporaryFolder.h"

namespace autoplay {
namespace {

using Battles = std::vector<BattleRecord>;
using Names = std::set<std::string>;

constexpr int kLastNormalLevel = 20;

class Autoplay : public testing::TestWithParam<std::string> {
protected:
    Battles play(Plan plan) const {
        plan.device = GetParam() == "phone" ? engine::Device::phone() : engine::Device::tablet();
        Battles battles;
        run(plan, [&](const BattleRecord& battle) { battles.push_back(battle); });
        return battles;
    }
};

/// Too long for the sanitizers.
class WholeCampaign : public Autoplay {};

/// The names of everything that the game has to meet and to buy.
struct Catalogue {
    Names kinds;
    Names upgrades;

    Catalogue() {
        harness::Harness game(harness::game());
        harness::finishBoot(game);
        const arkon::AllEnemies& pool = *arkon::AllEnemies::instance;
        // The names are copied into strings because the game is local: its objects are gone when
        // the constructor ends.
        for (const auto& enemy : pool.enemies) kinds.insert(enemy->get<arkon::AiControll>()->unitName);
        kinds.insert(pool.unitJediLeader->get<arkon::AiControll>()->unitName);
        for (const auto& upgrade : arkon::UpgradeMenuRK::instance->activeGrades) upgrades.insert(upgrade->upgradeName);
        for (const auto& upgrade : arkon::UpgradeMenuRK::instance->passiveGrades) upgrades.insert(upgrade->upgradeName);
    }
};

// Puts limits on one battle. A loss is acceptable only after level 5, and the length, 30 seconds
// to 5 minutes, is checked for victories alone.
void expectFair(const BattleRecord& battle) {
    SCOPED_TRACE(toJson(battle, true));
    EXPECT_TRUE(battle.won || battle.level > 5);
    EXPECT_TRUE(!battle.won || (battle.seconds >= 30 && battle.seconds <= 5 * 60));
    EXPECT_LE(battle.waited, 2 * 60);
    EXPECT_GT(battle.startingLife, 0.95f) << "The repair was out of reach";
    EXPECT_LT(battle.money, 10'000'000);
}

// Up to the battle after the last normal level, a player must not win twice in a row without
// affording something. Bought lists what was purchased before the battle, so it resets the count
// ahead of the check. Two victories with nothing bought make the count 2, and the next battle
// fails unless it opens with a purchase; defeats add nothing.
void expectPurchasesThroughNormal(const Battles& battles) {
    int victoriesWithout = 0;
    for (const BattleRecord& battle : battles) {
        if (battle.level > kLastNormalLevel + 1) break;
        if (!battle.bought.empty()) victoriesWithout = 0;
        EXPECT_LT(victoriesWithout, 2) << "before level " << battle.level;
        if (battle.won) ++victoriesWithout;
    }
}

TEST_P(WholeCampaign, ACarefulPlayerWinsItAndSeesEverything) {
    const Battles battles = play({.player = Player::Careful});

    ASSERT_TRUE(battles.back().won);
    EXPECT_EQ(battles.back().level, kLastLevel);
    EXPECT_LE(battles.size(), 90);
    std::ranges::for_each(battles, expectFair);
    expectPurchasesThroughNormal(battles);

    Names met;
    Names bought;
    for (const BattleRecord& battle : battles) {
        met.insert(battle.kinds.begin(), battle.kinds.end());
        bought.insert(battle.bought.begin(), battle.bought.end());
    }
    const Catalogue everything;
    // Enemies outside the catalogue may turn up too, whereas the purchases must match it exactly.
    EXPECT_THAT(met, testing::IsSupersetOf(everything.kinds));
    EXPECT_EQ(bought, everything.upgrades);
}

TEST_P(WholeCampaign, AMiserIsStoppedInTheFirstDifficulty) {
    const BattleRecord last = play({.player = Player::Miser}).back();
    EXPECT_FALSE(last.won);
    // The miser must get through the first levels, so losing before level 5 fails as well.
    EXPECT_THAT(last.level, testing::AllOf(testing::Ge(5), testing::Le(kLastNormalLevel)));
}

TEST_P(Autoplay, TheSameSeedGivesTheSameBattles) {
    // Joins the records of two battles into one text, so a difference in any recorded value shows
    // up.
    const auto transcript = [this](std::uint64_t seed) {
        std::string lines;
        for (const BattleRecord& battle : play({.player = Player::Miser, .seed = seed, .battles = 2})) {
            expectFair(battle);
            lines += toJson(battle, true);
        }
        return lines;
    };
    const std::string first = transcript(3);
    EXPECT_EQ(transcript(3), first);
    // Without this check, a seed that had no effect would pass the comparison above.
    EXPECT_NE(transcript(4), first);
}

TEST_P(Autoplay, AnIdlePlayerLosesTheFirstLevelAndLeavesNothingBehind) {
    const Battles battles = play({.player = Player::Idle, .battles = 3});

    ASSERT_EQ(battles.size(), 3);
    EXPECT_THAT(battles, testing::Each(testing::Field(&BattleRecord::won, false)));
    // Objects left over from a battle would add up, so the third must not end with more than the
    // first.
    EXPECT_LE(battles.back().objects, battles.front().objects);
}

TEST_P(Autoplay, ARunGoesOnFromItsSave) {
    const harness::TemporaryFolder folder;
    // Both runs share the folder. The second starts at level 2 only if the first won level 1 and
    // saved it.
    const Plan oneBattle{.battles = 1, .dataFolder = folder.path()};
    EXPECT_EQ(play(oneBattle).back().level, 1);
    EXPECT_EQ(play(oneBattle).back().level, 2);
}

TEST_P(Autoplay, AMonkeyBreaksNothing) {
    EXPECT_THAT(play({.player = Player::Monkey, .minutes = 12}), testing::Not(testing::IsEmpty()));
}

// The parameter becomes part of the test's name, where GoogleTest accepts just letters, digits and
// underscores.
const auto kNameOfDevice = [](const auto& test) { return test.param; };
INSTANTIATE_TEST_SUITE_P(On, Autoplay, testing::Values("phone", "tablet"), kNameOfDevice);
INSTANTIATE_TEST_SUITE_P(On, WholeCampaign, testing::Values("phone", "tablet"), kNameOfDevice);

}  // namespace
}  // namespace autoplay
