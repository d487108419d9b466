#include <algorithm>

#include <gtest/gtest.h>

#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/scene/Time.h"
#include "gui/quads/Text3D.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "support/Battle.h"
#include "support/Shopping.h"

namespace {

using namespace arkon;
using namespace std::chrono_literals;
using harness::upgrade;

constexpr std::string_view kFreeze = "upgradeFreeze";

class Research : public testing::Test {
protected:
    Research() {
        harness::finishBoot(play);
        harness::setMoney(100000);
    }

    /// Answers its length in seconds.
    static double start(std::string_view id) {
        upgrade(id).BuyThis(Moneta::Score);
        EXPECT_TRUE(upgrade(id).IsResearching());
        return std::chrono::duration<double>(upgrade(id).ResearchTime()).count();
    }

    harness::Harness play{harness::game()};
};

TEST_F(Research, IsPaidOnceAndEndsOnTimeEvenInAPausedBattle) {
    harness::setUpgradeLevel(kFreeze, 2);
    const double seconds = start(kFreeze);
    const float money = Prefs::GetFloat("playerScore");
    upgrade(kFreeze).BuyThis(Moneta::Score);
    EXPECT_EQ(Prefs::GetFloat("playerScore"), money);

    const double started = engine::realTime();
    harness::startBattle(play, {.quiet = true});
    GUIMain::SetPause();
    play.runUntil([] { return !upgrade(kFreeze).IsResearching(); });
    EXPECT_NEAR(engine::realTime() - started, seconds, 1.1);
    EXPECT_EQ(Prefs::GetInt(kFreeze), 3);
    EXPECT_TRUE(std::ranges::any_of(engine::sceneRoot().getAllInTree<Text3D>(), [](const auto& text) {
        return text->Text() == "Freeze's completed ";
    })) << "a line of a text mesh ends in a blank";
}

TEST_F(Research, NewSpecialsTakeFreeHotSlotsAndKeepThem) {
    for (const std::string_view id : {kFreeze, std::string_view("upgradeAirStrike"), kFreeze}) play.run(start(id) + 1);
    ProfileLogic::SelectProfile();

    EXPECT_EQ(SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(SpecialsLogic::Freeze)), 0);
    EXPECT_EQ(SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(SpecialsLogic::AirStrike)), 1);
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot2"), -1);
}

TEST_F(Research, AClockSetBackCostsNoMoreThanStartingOver) {
    const double seconds = start(kFreeze);
    play.shiftCalendar(-24h);
    play.run(seconds - 2);
    EXPECT_EQ(upgrade(kFreeze).level, 0);
    play.run(3);
    EXPECT_EQ(upgrade(kFreeze).level, 1);
}

TEST_F(Research, AnUnreadableEndIsNoResearch) {
    Prefs::SetString("upgradeFreezeNeedTime", "soon");
    ProfileLogic::SelectProfile();
    play.run(2);
    EXPECT_EQ(upgrade(kFreeze).level, 0);
    EXPECT_EQ(upgrade(kFreeze).IsBuyAble(Moneta::Score), BuyResult::AllowToBuy);
}

TEST_F(Research, NeverEndsInAnotherProfile) {
    const double seconds = start(kFreeze);
    ProfileLogic::NewProfile("Second");
    play.run(seconds + 1);
    EXPECT_EQ(Prefs::GetIntOr(kFreeze, 0), 0);
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot0"), -1);

    Prefs::SetNum(0);
    ProfileLogic::SelectProfile();
    play.step(2);
    EXPECT_EQ(Prefs::GetInt(kFreeze), 1);
}

TEST_F(Research, ANewGameDropsItAlongWithEveryLevel) {
    for (const auto& each : UpgradeLogic::instance->upgrades) {
        if (each->IsResearchable()) each->StartResearch();
        Prefs::SetInt(each->upgradeName, 1);
    }
    ProfileLogic::ResetProgress();
    ProfileLogic::SelectProfile();
    for (const auto& each : UpgradeLogic::instance->upgrades) {
        EXPECT_FALSE(each->Bought() || each->IsResearching()) << each->upgradeName;
    }
}

}  // namespace
