/*
 * Plays through the upgrade screen with real taps and compares the result with the upgrade data,
 * the money, the sounds and, after a simulated crash, the save. Upgrades sit on tiles with a
 * details panel; specials are a scrolling grid on the phone and a fixed pad on the tablet, and
 * many checks turn on how these two redraw. A typical case sets levels, prices and money first and
 * opens the screen afterwards, because much of what it shows is fixed at that point. Pauses
 * between taps let panels and tabs finish moving before the next touch.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/platform/NumberText.h"
#include "menus/BothDevices.h"
#include "menus/upgrade/BasicGridAdapter.h"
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
    // Catches a price with a fraction, which the screens do not all write alike, so it fails here
    // and not as a puzzling text mismatch.
    EXPECT_EQ(price, std::trunc(price));
    return fmt::format("${}", price);
}

bool canPress(std::string_view path) {
    // Visibility is asked first, so the element is looked up and dereferenced only when it is
    // there.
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
        // Copied before quitting and put back after it, so that whatever quitting writes is undone
        // and the next start sees only what had been flushed during play.
        const auto flushed = storage->files;
        play.quit();
        storage->files = flushed;
        // The calendar moves while the game is closed, so the new start finds the time already
        // passed.
        play.shiftCalendar(after);
        play.boot();
        finishBoot(play);
    }

    float lifeBurntInASecond() {
        startBattle(play, {.quiet = true});
        const Unit soldier = putUnit(kSoldier, {0, 350});
        play.step(2);
        // Both values are raised so that the soldier outlasts the full second. If it died early,
        // the difference would measure its life and not the tower's power.
        soldier->life = soldier->lifeMax = 1000;
        holdOn(play, soldier->object(), 1);
        return soldier->lifeMax - soldier->life;
    }
};

TEST_P(UpgradeScreen, BoughtPowerIsKeptAndFeltInBattle) {
    const float before = lifeBurntInASecond();
    // Leaves the battle by a restart, so the shopping starts from a fresh game with nothing
    // bought.
    crashAndReturn({});

    setMoney(5000);
    openUpgradeScreen(play, Tab::Passive);
    // At level zero the tile has no level line at all.
    EXPECT_FALSE(isShowing("UpgradePower/Level"));
    tap(play, "UpgradePower/Button");
    EXPECT_TRUE(hearsPurchase());
    tap(play, "UpgradePower/Button");
    play.run(0.3);
    // The money is taken at once and only the label lags behind, so shortly after the purchases it
    // still reads more than what is left.
    EXPECT_GT(engine::parseFloat(textOf("UpgradeCanvas/MoneyLabel")).value_or(0), Level::instance->levelScore)
        << "it counts down";
    play.run(1.5);
    const float left = Level::instance->levelScore;
    EXPECT_EQ(engine::parseFloat(textOf("UpgradeCanvas/MoneyLabel")).value_or(0), left);
    EXPECT_EQ(textOf("UpgradePower/Level"), fmt::format("2/{}", upgrade("upgradeLightning").maxLevel));
    EXPECT_EQ(textOf("UpgradePower/Button"), priceOf("upgradeLightning"));

    crashAndReturn({});
    // Both money and power must come back from the flushed save, since the crash gives the game no
    // chance to write them later.
    EXPECT_EQ(Level::instance->levelScore, left);
    // The factor leaves room for small differences between two measured seconds while still
    // demanding a clear gain from two levels.
    EXPECT_GT(lifeBurntInASecond(), 1.2f * before);
}

TEST_P(UpgradeScreen, AResearchIsSeenToRunAndEndsWhileTheGameIsClosed) {
    setMoney(5000);
    openUpgradeScreen(play, Tab::Active);
    std::string cell = reachSpecialCell(play, SpecialsLogic::AirStrike);
    tap(play, cell + "/ButtonUpgrade");
    play.run(0.1);
    ASSERT_TRUE(upgrade("upgradeAirStrike").IsResearching());
    const float paid = Level::instance->levelScore;
    EXPECT_LT(paid, 5000);
    EXPECT_TRUE(canPress(cell + "/ButtonUpgrade")) << "it stays the button it was";
    tap(play, cell + "/ButtonUpgrade");
    play.run(0.1);
    // The button stays pressable, so it is the purchase itself that has to turn the second press
    // away.
    EXPECT_EQ(Level::instance->levelScore, paid) << "and buys nothing while the research runs";

    play.runUntil([&] { return !upgrade("upgradeAirStrike").IsResearching(); }, 10);
    play.run(0.1);
    // The cell is looked up again, because the end of the research may have redrawn the list.
    cell = reachSpecialCell(play, SpecialsLogic::AirStrike);
    EXPECT_EQ(textOf(cell + "/Level"), "1/5");
    EXPECT_EQ(textOf(cell + "/PriceLabel"), priceOf("upgradeAirStrike"));

    tap(play, reachSpecialCell(play, SpecialsLogic::Freeze) + "/ButtonUpgrade");
    // The research is still running when the game stops, and the hour passes on the calendar
    // alone, so it has to be completed at the next start.
    crashAndReturn(std::chrono::hours(1));
    EXPECT_TRUE(SpecialsLogic::At(SpecialsLogic::Freeze).bought);
    // The result is a slot number, not a yes or no: the first special bought sits in slot 0 and
    // the second in slot 1.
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
    // The two devices swap styles: the phone shows 1234 in the grid and 1234.5 in the panel, the
    // tablet the other way round.
    EXPECT_EQ(textOf(cell + "/PriceLabel"), isPhone() ? "$1234" : "$1234.5");
    tap(play, cell + "/Button");
    play.run(0.5);
    EXPECT_EQ(textOf("SpecialInfo/Button"), isPhone() ? "$1234.5" : "$1234");
    tap(play, "SpecialInfo/CloseButton");
    play.run(0.5);
    leaveUpgradeScreen(play);

    upgrade("upgradeLightning").price = 1234.5f;
    openUpgradeScreen(play, Tab::Passive);
    // The upgrade tiles show the fraction on both devices.
    EXPECT_EQ(textOf("UpgradePower/Button"), "$1234.5");
}

TEST_P(UpgradeScreen, AResearchFromTheSpecialsPanelShowsThePriceExactly) {
    setUpgradeLevel("upgradeAirStrike", 1);
    upgrade("upgradeAirStrike").price = 1234.5f;
    // Less than the price, so the research below must be refused.
    setMoney(1000);
    openUpgradeScreen(play, Tab::Active);
    tap(play, reachSpecialCell(play, SpecialsLogic::AirStrike) + "/Button");
    play.run(0.5);
    EXPECT_EQ(textOf("SpecialInfo/Button"), isPhone() ? "$1234.5" : "$1234");
    // Too dear for a finger, but the panel's research answers all the same.
    UpgradeMenuRK::instance->ResearchSpecialFromPanel();
    EXPECT_EQ(upgrade("upgradeAirStrike").level, 1);
    // Even a refusal makes the panel write its price again, now with the fraction on both devices.
    // Only the tablet's text changes by it.
    EXPECT_EQ(textOf("SpecialInfo/Button"), "$1234.5");
}

TEST_P(UpgradeScreen, SpecialsLockByTheAbsoluteLevelAndARefusalIsSilent) {
    setMoney(100000);
    openUpgradeScreen(play, Tab::Active);
    std::string cell = reachSpecialCell(play, SpecialsLogic::ToxicBomb);
    EXPECT_TRUE(isShowing(cell + "/LockIcon"));
    EXPECT_EQ(textOf(cell + "/PriceLabel"), priceOf("upgradeToxicBomb"));
    play.tap(centerOf(cell + "/ButtonUpgrade"));
    // Asks for the research directly as well, so the refusal does not rest on the tap failing to
    // reach a usable button.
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

    // Only the difficulty changes, not the level number. That is enough to open the lock, because
    // the access level is compared with a count that includes the difficulty.
    Level::instance->difficulty = Level::Difficulty::ADVANCED;
    openUpgradeScreen(play, Tab::Active);
    cell = reachSpecialCell(play, SpecialsLogic::ToxicBomb);
    EXPECT_FALSE(isShowing(cell + "/LockIcon"));
    tap(play, cell + "/Button");
    play.run(0.5);
    // Before a purchase the panel names the level on offer, and during the research the level
    // already reached, so the number goes from 1 down to 0.
    EXPECT_EQ(textOf("SpecialInfo/Level"), "Level 1") << "the level it would buy";
    tap(play, "SpecialInfo/Button");
    EXPECT_TRUE(upgrade("upgradeToxicBomb").IsResearching());
    EXPECT_TRUE(canPress("SpecialInfo/Button")) << "it stays a button while the research runs";
    EXPECT_EQ(textOf("SpecialInfo/Level"), "Level 0") << "the level it has while the research runs";
}

TEST_P(UpgradeScreen, ThePanelBuysWhatItShowsAndEveryOtherButtonFollowsTheMoney) {
    Upgrade& multi = upgrade("upgradeMultiLightning");
    // One level below the top, with money for exactly one purchase, so a single press both
    // completes the upgrade and empties the purse.
    setUpgradeLevel(multi.upgradeName, multi.maxLevel - 1);
    setMoney(multi.price);
    openUpgradeScreen(play, Tab::Passive);
    EXPECT_TRUE(UpgradeMenuRK::CheckUpgradesAvaillable());
    // Opens the details of power, closes them and opens those of the multi lightning. The purchase
    // must go to the upgrade shown last, so power has to stay at level zero.
    for (const char* path :
         {"UpgradePower/Details", "UpgradeInfo/CloseButton", "UpgradeMulti/Details", "UpgradeInfo/Button"}) {
        tap(play, path);
        play.run(0.5);
    }
    EXPECT_EQ(upgrade("upgradeLightning").level, 0);
    EXPECT_EQ(textOf("UpgradeInfo/Button"), "MAX");
    EXPECT_EQ(textOf("UpgradeMulti/Level"), "MAX");
    // The purchase was made in a panel, but the tile of the other upgrade has to lock too, now
    // that the money is gone.
    EXPECT_FALSE(canPress("UpgradePower/Button"));
    EXPECT_FALSE(UpgradeMenuRK::CheckUpgradesAvaillable());

    tap(play, "UpgradeInfo/CloseButton");
    play.run(0.5);
    tap(play, "UpgradeCanvas/SpecialsTab");
    play.run(1);
    EXPECT_EQ(textOf("UpgradeCanvas/HeaderLabel"), "Specials");
    EXPECT_TRUE(UpgradeMenuRK::CheckSpecialUpgradesAvaillable()) << "whatever the money";
}

TEST_P(UpgradeScreen, OnlyThePadsBoughtSpecialsShowTheMoneyOnTheirButtons) {
    setUpgradeLevel("upgradeAirStrike", 2);
    setMoney(0);
    openUpgradeScreen(play, Tab::Active);
    // The grid's buttons stay as they were built; the pad's show the money for what is bought.
    const std::string bought = reachSpecialCell(play, SpecialsLogic::AirStrike) + "/ButtonUpgrade";
    // With no money the bought special's button stays usable on the phone and is locked on the
    // tablet.
    EXPECT_EQ(canPress(bought), isPhone());
    for (const auto& [special, id] :
         {std::pair{SpecialsLogic::Freeze, "upgradeFreeze"}, {SpecialsLogic::ToxicBomb, "upgradeToxicBomb"}}) {
        const std::string button = reachSpecialCell(play, special) + "/ButtonUpgrade";
        EXPECT_TRUE(canPress(button)) << id;
        // Specials not yet bought keep a usable button on both devices, so the press gets through
        // and the refusal has to come from the purchase.
        tap(play, button);
        play.run(0.5);
        EXPECT_EQ(upgrade(id).level, 0) << id;
        EXPECT_FALSE(upgrade(id).IsResearching()) << id;
    }
    EXPECT_FALSE(hearsPurchase());
}

TEST_P(UpgradeScreen, ARefusedResearchSpringsThePhonesCellsAgainButNotThePads) {
    setMoney(0);
    openUpgradeScreen(play, Tab::Active);
    const std::string freeze = reachSpecialCell(play, SpecialsLogic::Freeze);
    const std::string airStrike = reachSpecialCell(play, SpecialsLogic::AirStrike);
    // The cells grow to full size when drawn. Waiting for exactly 1 here means that a smaller
    // scale later can only come from a new drawing.
    play.run(1);
    ASSERT_FLOAT_EQ(findElement(airStrike)->localScale().x, 1);
    tap(play, freeze + "/ButtonUpgrade");
    EXPECT_EQ(upgrade("upgradeFreeze").level, 0);
    EXPECT_FALSE(hearsPurchase());
    // Read straight after the tap, while a redrawn cell is still small. It looks at a cell that
    // was not pressed, to show that the whole visible grid is affected.
    EXPECT_EQ(findElement(airStrike)->localScale().x < 1, isPhone()) << "the grid draws its cells in sight again";
    play.run(1);
    EXPECT_FLOAT_EQ(findElement(airStrike)->localScale().x, 1);
}

TEST_P(UpgradeScreen, TheSpecialsPanelOpensWithTheLookOfTheCellsButtonAndABuyGivesItTheUpgradeLook) {
    setUpgradeLevel("upgradeAirStrike", 1);
    setMoney(100000);
    openUpgradeScreen(play, Tab::Active);
    const std::string cell = reachSpecialCell(play, SpecialsLogic::AirStrike);
    const auto look = [](std::string_view path) { return findElement(path)->get<engine::Image>()->sprite; };
    tap(play, cell + "/Button");
    play.run(0.5);
    EXPECT_EQ(look("SpecialInfo/Button"), look(cell + "/ButtonUpgrade"));
    tap(play, "SpecialInfo/Button");
    play.run(0.5);
    // Counts the level being researched as bought, so the check holds whether the research is
    // still running or has already finished.
    ASSERT_EQ(upgrade("upgradeAirStrike").level + (upgrade("upgradeAirStrike").IsResearching() ? 1 : 0), 2);
    // The grid leaves its button as built; the pad's pressed cell takes the upgrade look, as the panel does.
    EXPECT_EQ(look("SpecialInfo/Button") == look(cell + "/ButtonUpgrade"), !isPhone());
}

TEST_P(UpgradeScreen, APressOnTheSpecialsPanelThatBuysNothingStillGivesItTheUpgradeLook) {
    setUpgradeLevel("upgradeFreeze", 1);
    setMoney(100000);
    // Starts the research before the screen is opened, so the panel comes up for a special that is
    // already busy and cannot be bought.
    upgrade("upgradeFreeze").BuyThis(Moneta::Score);
    ASSERT_TRUE(upgrade("upgradeFreeze").IsResearching());
    openUpgradeScreen(play, Tab::Active);
    const std::string cell = reachSpecialCell(play, SpecialsLogic::Freeze);
    const auto look = [](std::string_view path) { return findElement(path)->get<engine::Image>()->sprite; };
    tap(play, cell + "/Button");
    play.run(0.5);
    const engine::Sprite opened = look("SpecialInfo/Button");
    tap(play, "SpecialInfo/Button");
    play.run(0.5);
    EXPECT_EQ(upgrade("upgradeFreeze").level, 1);
    // The press buys nothing, yet the panel still switches to the upgrade look. The phone sees a
    // change; the tablet's panel had that look from the start.
    EXPECT_EQ(look("SpecialInfo/Button") == opened, !isPhone()) << "the phone's panel had the cell's look";
    EXPECT_TRUE(canPress("SpecialInfo/Button"));
}

TEST_P(UpgradeScreen, TheAccessLineTakesTheOrdinalsEndingAndKeepsTheNumberWithTheShortWord) {
    // English endings by number; Russian has one. The no-break space glues the number to "on", or to "С".
    const std::array<std::pair<int, std::string_view>, 8> cases{
        {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}, {112, "112th"}}};
    // Spreads the cases over the first eight specials, one access level each, so a single opening
    // of the screen shows them all. 11, 12, 13 and 112 take "th" despite their last digits.
    for (int i = 0; i < std::ssize(cases); ++i)
        UpgradeMenuRK::instance->activeGrades.at(i)->accessLevel = cases[i].first;
    for (const auto language : {Localization::Languages::English, Localization::Languages::Russian}) {
        Localization::SetLanguage(language);
        // The screen is opened anew for each language, after the language is set, so that its
        // lines are written in it.
        openUpgradeScreen(play, Tab::Active);
        for (int i = 0; i < std::ssize(cases); ++i) {
            const auto [level, english] = cases[i];
            EXPECT_EQ(textOf(reachSpecialCell(play, i) + "/FromLevel"),
                      language == Localization::Languages::English ? fmt::format("From level {}\u00A0on", english)
                                                                   : fmt::format("С\u00A0{}-го уровня", level));
        }
        leaveUpgradeScreen(play);
    }
}

TEST_P(UpgradeScreen, APadCellPressedShowsItsLevelLineAndTheOtherCellsKeepTheirLook) {
    setUpgradeLevel("upgradeAirStrike", 1);
    Upgrade& freeze = upgrade("upgradeFreeze");
    // Enough for either, not for both.
    setMoney(std::max(freeze.price, upgrade("upgradeAirStrike").price));
    openUpgradeScreen(play, Tab::Active);
    ASSERT_TRUE(canPress(reachSpecialCell(play, SpecialsLogic::AirStrike) + "/ButtonUpgrade"));
    std::string cell = reachSpecialCell(play, SpecialsLogic::Freeze);
    tap(play, cell + "/ButtonUpgrade");
    play.run(0.5);
    ASSERT_TRUE(freeze.IsResearching());
    // Found again after the press, because the phone's grid may have replaced the cell.
    cell = reachSpecialCell(play, SpecialsLogic::Freeze);
    // The tablet's pad marks the research with the level line and the dark frame; the phone's grid draws it anew.
    EXPECT_EQ(isShowing(cell + "/Level"), !isPhone());
    EXPECT_EQ(isShowing(cell + "/BlackFrame"), !isPhone());
    if (!isPhone()) {
        // The level stays 0 while the research runs, so the line starts from zero and not from the
        // level being bought.
        EXPECT_EQ(textOf(cell + "/Level"), fmt::format("0/{}", freeze.maxLevel));
    }
    // The money no longer covers this special, but its button keeps the state it had when the
    // screen was opened.
    EXPECT_TRUE(canPress(reachSpecialCell(play, SpecialsLogic::AirStrike) + "/ButtonUpgrade"))
        << "the pad draws the other cells when the screen is built";
}

TEST_P(UpgradeScreen, TheSpecialsPanelKeepsItsShadeWhileItClosesAndTheDetailsPanelLosesIt) {
    setMoney(100000);
    openUpgradeScreen(play, Tab::Active);
    tap(play, reachSpecialCell(play, SpecialsLogic::AirStrike) + "/Button");
    play.run(0.5);
    EXPECT_FLOAT_EQ(findElement("SpecialInfo/BlackBg")->get<engine::Image>()->color().a, 0.5f);
    tap(play, "SpecialInfo/CloseButton");
    play.run(0.2);
    // 0.2 seconds into the closing the shade is still at full strength; it disappears together
    // with the panel.
    EXPECT_FLOAT_EQ(findElement("SpecialInfo/BlackBg")->get<engine::Image>()->color().a, 0.5f);
    play.run(0.3);
    EXPECT_FALSE(isShowing("SpecialInfo/BlackBg"));

    tap(play, "UpgradeCanvas/UpgradesTab");
    play.run(1);
    tap(play, "UpgradePower/Details");
    play.run(0.5);
    tap(play, "UpgradeInfo/CloseButton");
    play.run(0.2);
    // At the same moment of closing, the details panel has already lost its shade.
    EXPECT_FLOAT_EQ(findElement("UpgradeInfo/BlackBg")->get<engine::Image>()->color().a, 0);
}

TEST_P(UpgradeScreen, TheDetailsPanelNamesNoLevelOnceARefusalHasLeftItUnbought) {
    setMoney(100000);
    // An access level far above the player's makes the purchase fail for a reason other than
    // money, of which there is plenty.
    upgrade("upgradeSphereLightning").accessLevel = 50;
    openUpgradeScreen(play, Tab::Passive);
    tap(play, "UpgradeSphere/Details");
    play.run(0.5);
    EXPECT_EQ(textOf("UpgradeInfo/Level"), "Level 1");
    tap(play, "UpgradeInfo/Button");
    play.run(0.5);
    EXPECT_EQ(upgrade("upgradeSphereLightning").level, 0);
    // The panel offered level 1 before the press. After the refusal the upgrade still has no
    // level, and the line is left empty.
    EXPECT_EQ(textOf("UpgradeInfo/Level"), "");
}

TEST_P(UpgradeScreen, TheTilesAreDrawnAgainWhenTheDetailsPanelHasOpenedAndWhenItHasClosed) {
    const Upgrade& power = upgrade("upgradeLightning");
    setMoney(power.price);
    openUpgradeScreen(play, Tab::Passive);
    tap(play, "UpgradePower/Details");
    // Takes the money away while the panel is still opening. The tile does not follow the money by
    // itself and stays usable until the opening is complete.
    setMoney(0);
    EXPECT_TRUE(findElement("UpgradePower/Button")->get<engine::Button>()->interactable);
    play.run(0.5);
    EXPECT_FALSE(findElement("UpgradePower/Button")->get<engine::Button>()->interactable);
    EXPECT_EQ(textOf("UpgradeCanvas/MoneyLabel"), "0");

    tap(play, "UpgradeInfo/CloseButton");
    // The same the other way round: the money returns during the closing and the tile picks it up
    // once the panel has gone.
    setMoney(power.price);
    play.run(0.5);
    EXPECT_TRUE(findElement("UpgradePower/Button")->get<engine::Button>()->interactable);
}

TEST_P(UpgradeScreen, ThePhonesGridComesBackToTheTopWithTwelveFreshItems) {
    // The scrolling grid exists on the phone only, so the tablet's run has nothing to check.
    if (!isPhone()) return;
    openUpgradeScreen(play, Tab::Active);
    auto& grid = *findElement("UpgradeCanvas/SpecialsGroup")->getInTree<Molvex::Grids::BasicGridAdapter>();
    ASSERT_EQ(grid.items().size(), 12U);
    // Index 11 is the last of the twelve, so the list is certainly scrolled away from the top
    // before the tab is left.
    grid.scrollTo(11);
    play.run(0.5);
    ASSERT_GT(grid.motion().offset(), 0);
    tap(play, "UpgradeCanvas/UpgradesTab");
    play.run(0.5);
    tap(play, "UpgradeCanvas/SpecialsTab");
    play.run(0.5);
    EXPECT_EQ(grid.items().size(), 12U);
    // Coming back resets the scroll position and builds twelve items, not twelve on top of the old
    // ones.
    EXPECT_EQ(grid.motion().offset(), 0);
}

TEST_P(UpgradeScreen, ACardAndTheOtherTabTappedAtOnceLeaveNoPanelBehind) {
    openUpgradeScreen(play, Tab::Passive);
    // Runs twice with the fingers swapped, because the order in which the two touches are handled
    // could decide which tap wins.
    for (const int cardFinger : {0, 1}) {
        // The previous round may have ended on the other tab, so each round returns to the
        // upgrades first.
        tap(play, "UpgradeCanvas/UpgradesTab");
        play.run(1);
        const glm::vec2 card = centerOf("UpgradePower/Details");
        const glm::vec2 tab = centerOf("UpgradeCanvas/SpecialsTab");
        for (const int finger : {0, 1}) play.fingerDown(finger == cardFinger ? card : tab, finger);
        // Finger 0 is lifted on the input itself and finger 1 through play, so that both releases
        // count as one moment.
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
    // A difference of 7 spread over a second is about 0.12 a frame at 60 frames, less than one
    // whole step. The count must still move, and stop at 20 - 7 = 13.
    EXPECT_EQ(textOf("UpgradeCanvas/MoneyLabel"), "13");
}

TEST_P(UpgradeScreen, APurchaseDuringACountStartsASecondCountOnTheSameCounters) {
    setMoney(5000);
    upgrade("upgradeLightning").price = 1000;
    upgrade("upgradeArkonMaxLife").price = 1000;
    openUpgradeScreen(play, Tab::Passive);
    tap(play, "UpgradePower/Button");
    play.run(0.3);
    // The first count, from 5000 to 4000, is only 0.3 seconds old when this purchase starts the
    // second one.
    tap(play, "UpgradeMaxLife/Button");
    // Both counts step down from 4000 to 3000, each at 1000 a second.
    play.run(0.35);
    EXPECT_GT(std::stoi(textOf("UpgradeCanvas/MoneyLabel")), 3000);
    play.run(0.35);
    // Together they cover 2000 a second, so 0.7 seconds suffice for the 1000 between the sums. A
    // single count would still stand near 3300.
    EXPECT_EQ(textOf("UpgradeCanvas/MoneyLabel"), "3000");
    play.run(1);
    // Neither count may go on below the target once it has been reached.
    EXPECT_EQ(textOf("UpgradeCanvas/MoneyLabel"), "3000");
}

INSTANTIATE_TEST_SUITE_P(, UpgradeScreen, kBothDevices, deviceName);

}  // namespace
