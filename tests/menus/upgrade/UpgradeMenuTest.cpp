#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/ValueBar.h"
#include "engine/platform/NumberText.h"
#include "menus/BothDevices.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Shopping.h"

namespace {

using namespace arkon;
using namespace harness;
using Tab = UpgradeMenuRK::Type;

/// For a whole price, which every screen shows alike.
std::string priceOf(std::string_view id) {
    const float price = upgrade(id).price;
    EXPECT_EQ(price, std::trunc(price));
    return fmt::format("${}", price);
}

bool canPress(std::string_view path) {
    return isShowing(path) && findElement(path)->get<engine::Button>()->isUsable();
}

bool hearsPurchase() {
    return isSounding(UpgradeMenuRK::instance->audioClips.at(UpgradeMenuRK::Purchased));
}

class UpgradeScreen : public OnBothDevices {
protected:
    UpgradeScreen() { finishBoot(play); }

    /// Starts the game again from what had reached the disk, as after a crash.
    void crashAndReturn(engine::TimeSpan after) {
        const auto flushed = storage->files;
        play.quit();
        storage->files = flushed;
        play.shiftCalendar(after);
        play.boot();
        finishBoot(play);
    }

    float lifeBurntInASecond() {
        startBattle(play, {.quiet = true});
        const Unit soldier = putUnit(kSoldier, {0, 350});
        play.step(2);
        soldier->life = soldier->lifeMax = 1000;
        holdOn(play, soldier->object(), 1);
        return soldier->lifeMax - soldier->life;
    }
};

TEST_P(UpgradeScreen, BoughtPowerIsKeptAndFeltInBattle) {
    const float before = lifeBurntInASecond();
    crashAndReturn({});

    setMoney(5000);
    openUpgradeScreen(play, Tab::Passive);
    EXPECT_FALSE(isShowing("UpgradePower/Level"));
    tap(play, "UpgradePower/Button");
    EXPECT_TRUE(hearsPurchase());
    tap(play, "UpgradePower/Button");
    play.run(0.3);
    EXPECT_GT(engine::parseFloat(textOf("UpgradeCanvas/MoneyLabel")).value_or(0), Level::instance->levelScore)
        << "it counts down";
    play.run(1.5);
    const float left = Level::instance->levelScore;
    EXPECT_EQ(engine::parseFloat(textOf("UpgradeCanvas/MoneyLabel")).value_or(0), left);
    EXPECT_EQ(textOf("UpgradePower/Level"), fmt::format("2/{}", upgrade("upgradeLightning").maxLevel));
    EXPECT_EQ(textOf("UpgradePower/Button"), priceOf("upgradeLightning"));

    crashAndReturn({});
    EXPECT_EQ(Level::instance->levelScore, left);
    EXPECT_GT(lifeBurntInASecond(), 1.2f * before);
}

TEST_P(UpgradeScreen, AResearchIsSeenToRunAndEndsWhileTheGameIsClosed) {
    setMoney(5000);
    openUpgradeScreen(play, Tab::Active);
    std::string cell = reachSpecialCell(play, SpecialsLogic::AirStrike);
    tap(play, cell + "/ButtonUpgrade");
    play.run(0.1);
    EXPECT_FALSE(isShowing(cell + "/ButtonUpgrade"));
    ASSERT_TRUE(isShowing(cell + "/Research"));
    const std::string atFirst = textOf(cell + "/TimeLeft");
    play.run(2);
    EXPECT_LT(textOf(cell + "/TimeLeft"), atFirst);
    EXPECT_GT(findElement(cell + "/Research")->get<engine::ValueBar>()->value(), 0);

    play.runUntil([&] { return isShowing(cell + "/ButtonUpgrade"); }, 10);
    EXPECT_EQ(textOf(cell + "/Level"), "1/5");
    EXPECT_EQ(textOf(cell + "/PriceLabel"), priceOf("upgradeAirStrike"));

    tap(play, reachSpecialCell(play, SpecialsLogic::Freeze) + "/ButtonUpgrade");
    crashAndReturn(std::chrono::hours(1));
    EXPECT_TRUE(SpecialsLogic::At(SpecialsLogic::Freeze).bought);
    EXPECT_EQ(SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(SpecialsLogic::AirStrike)), 0);
    EXPECT_EQ(SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(SpecialsLogic::Freeze)), 1);
    openUpgradeScreen(play, Tab::Active);
    EXPECT_EQ(textOf(reachSpecialCell(play, SpecialsLogic::Freeze) + "/Level"), "1/5");
}

TEST_P(UpgradeScreen, PricesAreExactButWholeInThePhonesGridAndTheTabletsPanel) {
    setMoney(100000);
    upgrade("upgradeAirStrike").price = 1234.5f;
    openUpgradeScreen(play, Tab::Active);
    const std::string cell = reachSpecialCell(play, SpecialsLogic::AirStrike);
    EXPECT_EQ(textOf(cell + "/PriceLabel"), isPhone() ? "$1234" : "$1234.5");
    tap(play, cell + "/Button");
    play.run(0.5);
    EXPECT_EQ(textOf("SpecialInfo/Button"), isPhone() ? "$1234.5" : "$1234");
    tap(play, "SpecialInfo/CloseButton");
    play.run(0.5);
    leaveUpgradeScreen(play);

    upgrade("upgradeLightning").price = 1234.5f;
    openUpgradeScreen(play, Tab::Passive);
    EXPECT_EQ(textOf("UpgradePower/Button"), "$1234.5");
}

TEST_P(UpgradeScreen, SpecialsLockByTheAbsoluteLevelAndARefusalIsSilent) {
    setMoney(100000);
    openUpgradeScreen(play, Tab::Active);
    std::string cell = reachSpecialCell(play, SpecialsLogic::ToxicBomb);
    EXPECT_TRUE(isShowing(cell + "/LockIcon"));
    EXPECT_EQ(textOf(cell + "/PriceLabel"), priceOf("upgradeToxicBomb"));
    play.tap(centerOf(cell + "/ButtonUpgrade"));
    UpgradeMenuRK::instance->ResearchSpecial(SpecialsLogic::ToxicBomb);
    EXPECT_FALSE(hearsPurchase());
    EXPECT_EQ(textOf("UpgradeCanvas/MoneyLabel"), "100000");

    tap(play, cell + "/Button");
    play.run(0.5);
    EXPECT_EQ(textOf("SpecialInfo/Level"), fmt::format("Unlocks at level {}", upgrade("upgradeToxicBomb").accessLevel));
    EXPECT_FALSE(canPress("SpecialInfo/Button"));
    tap(play, "SpecialInfo/CloseButton");
    play.run(0.5);
    leaveUpgradeScreen(play);
    EXPECT_FALSE(isShowing("UpgradeCanvas/TopBar"));

    Level::instance->difficulty = Level::Difficulty::ADVANCED;
    openUpgradeScreen(play, Tab::Active);
    cell = reachSpecialCell(play, SpecialsLogic::ToxicBomb);
    EXPECT_FALSE(isShowing(cell + "/LockIcon"));
    tap(play, cell + "/Button");
    play.run(0.5);
    EXPECT_EQ(textOf("SpecialInfo/Level"), "Level 1") << "the level it would buy";
    tap(play, "SpecialInfo/Button");
    EXPECT_TRUE(upgrade("upgradeToxicBomb").IsResearching());
    EXPECT_TRUE(isShowing("SpecialInfo/Research"));
    EXPECT_EQ(textOf("SpecialInfo/Level"), "Level 0") << "the level it has while the research runs";
}

TEST_P(UpgradeScreen, ThePanelBuysWhatItShowsAndEveryOtherButtonFollowsTheMoney) {
    Upgrade& multi = upgrade("upgradeMultiLightning");
    setUpgradeLevel(multi.upgradeName, multi.maxLevel - 1);
    setMoney(multi.price);
    openUpgradeScreen(play, Tab::Passive);
    EXPECT_TRUE(UpgradeMenuRK::CheckUpgradesAvaillable());
    for (const char* path :
         {"UpgradePower/Details", "UpgradeInfo/CloseButton", "UpgradeMulti/Details", "UpgradeInfo/Button"}) {
        tap(play, path);
        play.run(0.5);
    }
    EXPECT_EQ(upgrade("upgradeLightning").level, 0);
    EXPECT_EQ(textOf("UpgradeInfo/Button"), "MAX");
    EXPECT_EQ(textOf("UpgradeMulti/Level"), "MAX");
    EXPECT_FALSE(canPress("UpgradePower/Button"));
    EXPECT_FALSE(UpgradeMenuRK::CheckUpgradesAvaillable());

    tap(play, "UpgradeInfo/CloseButton");
    play.run(0.5);
    tap(play, "UpgradeCanvas/SpecialsTab");
    play.run(1);
    EXPECT_EQ(textOf("UpgradeCanvas/HeaderLabel"), "Specials");
    EXPECT_FALSE(canPress(reachSpecialCell(play, SpecialsLogic::AirStrike) + "/ButtonUpgrade"));
    EXPECT_TRUE(UpgradeMenuRK::CheckSpecialUpgradesAvaillable()) << "whatever the money";
}

TEST_P(UpgradeScreen, ACardAndTheOtherTabTappedAtOnceLeaveNoPanelBehind) {
    openUpgradeScreen(play, Tab::Passive);
    for (const int cardFinger : {0, 1}) {
        tap(play, "UpgradeCanvas/UpgradesTab");
        play.run(1);
        const glm::vec2 card = centerOf("UpgradePower/Details");
        const glm::vec2 tab = centerOf("UpgradeCanvas/SpecialsTab");
        for (const int finger : {0, 1}) play.fingerDown(finger == cardFinger ? card : tab, finger);
        engine::input().fingers().lift(0, cardFinger == 0 ? card : tab);
        play.fingerUp(1);
        play.run(1);
        EXPECT_FALSE(isShowing("UpgradeInfo/CloseButton"));
    }
}

TEST_P(UpgradeScreen, ASmallCountEnds) {
    setMoney(20);
    upgrade("upgradeLightning").price = 7;
    openUpgradeScreen(play, Tab::Passive);
    tap(play, "UpgradePower/Button");
    play.run(0.5);
    EXPECT_EQ(textOf("UpgradeCanvas/MoneyLabel"), "13");
}

INSTANTIATE_TEST_SUITE_P(, UpgradeScreen, kBothDevices, deviceName);

}  // namespace
