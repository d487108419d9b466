/*
 * Buys upgrade research, lets time run or shifts the calendar, and checks when the research ends,
 * which profile gets the level and what survives a reload. SelectProfile serves as the reload: it
 * makes the upgrades take up what the current profile has saved. A last group of checks compares
 * pictures of the screen with and without the notice, to prove that it can be read.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/Text3D.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/MessagePlane.h"
#include "specials/hud/MessagePlaneMain.h"
#include "support/Battle.h"
#include "support/Hub.h"
#include "support/Shopping.h"

namespace {

using namespace arkon;
using namespace std::chrono_literals;
using harness::upgrade;

constexpr std::string_view kFreeze = "upgradeFreeze";

// Each test starts from a finished boot with enough money, so that price does not stand in the way
// of a purchase.
class Research : public testing::Test {
protected:
    Research() {
        harness::finishBoot(play);
        harness::setMoney(100000);
    }

    /// Answers its length in seconds.
    static double start(std::string_view id) {
        // Buying only begins the research; the level comes when it ends. The length is asked for
        // afterwards, so it is that of the research now running.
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
    // A second purchase during the research must take no money.
    upgrade(kFreeze).BuyThis(Moneta::Score);
    EXPECT_EQ(Prefs::GetFloat("playerScore"), money);

    // Measured in real time, because the battle is paused while the research has to go on.
    const double started = engine::realTime();
    harness::startBattle(play, {.quiet = true});
    GUIMain::SetPause();
    play.runUntil([] { return !upgrade(kFreeze).IsResearching(); });
    // The tolerance leaves a little over a second for the end to be noticed.
    EXPECT_NEAR(engine::realTime() - started, seconds, 1.1);
    EXPECT_EQ(Prefs::GetInt(kFreeze), 3);
    EXPECT_TRUE(std::ranges::any_of(engine::sceneRoot().getAllInTree<Text3D>(), [](const auto& text) {
        return text->Text() == "Freeze's completed ";
    })) << "a line of a text mesh ends in a blank";
}

TEST_F(Research, NewSpecialsTakeFreeHotSlotsAndKeepThem) {
    // Each research is run to its end before the next begins. Freeze comes twice: its second level
    // must keep slot 0 and not take another, so slot 2 stays at -1.
    for (const std::string_view id : {kFreeze, std::string_view("upgradeAirStrike"), kFreeze}) play.run(start(id) + 1);
    // Reloads the profile, so the slots checked below are the saved ones.
    ProfileLogic::SelectProfile();

    EXPECT_EQ(SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(SpecialsLogic::Freeze)), 0);
    EXPECT_EQ(SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(SpecialsLogic::AirStrike)), 1);
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot2"), -1);
}

TEST_F(Research, AClockSetBackCostsNoMoreThanStartingOver) {
    const double seconds = start(kFreeze);
    // Against the saved end alone, the wait would grow by a whole day. It has to stay within one
    // full length: not over 2 seconds before it, over 1 second after it.
    play.shiftCalendar(-24h);
    play.run(seconds - 2);
    EXPECT_EQ(upgrade(kFreeze).level, 0);
    play.run(3);
    EXPECT_EQ(upgrade(kFreeze).level, 1);
}

TEST_F(Research, AnUnreadableEndIsNoResearch) {
    Prefs::SetString("upgradeFreezeNeedTime", "soon");
    ProfileLogic::SelectProfile();
    // Gives a research wrongly taken as running or overdue the time to end and raise the level.
    play.run(2);
    EXPECT_EQ(upgrade(kFreeze).level, 0);
    EXPECT_EQ(upgrade(kFreeze).IsBuyAble(Moneta::Score), BuyResult::AllowToBuy);
}

TEST_F(Research, NeverEndsInAnotherProfile) {
    const double seconds = start(kFreeze);
    ProfileLogic::NewProfile("Second");
    play.run(seconds + 1);
    // The key may be missing in a new profile, hence the fallback of 0.
    EXPECT_EQ(Prefs::GetIntOr(kFreeze, 0), 0);
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot0"), -1);

    Prefs::SetNum(0);
    ProfileLogic::SelectProfile();
    // The research became overdue while the other profile was current, so it is completed soon
    // after the return.
    play.step(2);
    EXPECT_EQ(Prefs::GetInt(kFreeze), 1);
}

/// The share of a notice's pixels that change when it is taken away: all but its sprite's clear rim, unless something
/// covers it.
double shareShown(harness::Harness& play, GUIPlaneController& notice) {
    const auto picture = [&] {
        play.stepDrawn();
        return engine::graphics()->readPicture();
    };
    const std::vector<engine::Pixel> with = picture();
    // The notice is photographed before it is hidden, and it stays hidden afterwards.
    notice.object().setActive(false);
    const std::vector<engine::Pixel> without = picture();

    const glm::ivec2 screen = engine::device().size();
    const engine::Rect rect = notice.ScreenRect();
    // The rectangle's x and y are its centre: x 100 with width 60 spans 70 to 130. Clamping to the
    // screen keeps the pixel index below in range.
    const glm::ivec2 from = glm::max(glm::ivec2(rect.x - rect.width / 2, rect.y - rect.height / 2), glm::ivec2(0));
    const glm::ivec2 to = glm::min(glm::ivec2(rect.x + rect.width / 2, rect.y + rect.height / 2), screen);
    int changed = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const auto i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.x)) + static_cast<std::size_t>(x);
            const glm::ivec4 difference = glm::abs(glm::ivec4(with[i]) - glm::ivec4(without[i]));
            // Differences of up to 2 in a colour channel are taken as noise, and alpha is not
            // compared.
            if (std::max({difference.r, difference.g, difference.b}) > 2) ++changed;
        }
    }
    return static_cast<double>(changed) / ((to.x - from.x) * (to.y - from.y));
}

// Each pairing of device and screen gets a game of its own, so no earlier notice or finished
// research carries over.
TEST(ResearchNotice, IsReadOverTheScreenWhereTheResearchEnds) {
    enum class Screen { Hub, Upgrades, Battle };
    for (const engine::Device& device : {engine::Device::phone(), engine::Device::tablet()}) {
        for (const Screen screen : {Screen::Hub, Screen::Upgrades, Screen::Battle}) {
            SCOPED_TRACE(fmt::format("{} wide, screen {}", device.width, static_cast<int>(screen)));
            harness::Harness play(harness::game({.device = device}));
            harness::openHub(play);
            if (screen == Screen::Upgrades) harness::openUpgradeScreen(play, UpgradeMenuRK::Type::Active);
            if (screen == Screen::Battle) harness::startBattle(play, {.quiet = true});
            harness::setMoney(5000);
            upgrade(kFreeze).BuyThis(Moneta::Score);
            play.runUntil([] { return !upgrade(kFreeze).IsResearching(); });
            play.run(0.8);
            // Must stop the test on failure, since the next line takes the first message.
            ASSERT_EQ(MessagePlaneMain::instance->messages.size(), 1U);
            // The missing tenth allows for the sprite's clear rim.
            EXPECT_GT(shareShown(play, *MessagePlaneMain::instance->messages.front()->Plane()), 0.9);
        }
    }
}

TEST_F(Research, ANewGameDropsItAlongWithEveryLevel) {
    for (const auto& each : UpgradeLogic::instance->upgrades) {
        if (each->IsResearchable()) each->StartResearch();
        // Written to the save and not to the upgrade itself, so a level that the reset overlooked
        // would come back with SelectProfile.
        Prefs::SetInt(each->upgradeName, 1);
    }
    ProfileLogic::ResetProgress();
    ProfileLogic::SelectProfile();
    for (const auto& each : UpgradeLogic::instance->upgrades) {
        EXPECT_FALSE(each->Bought() || each->IsResearching()) << each->upgradeName;
    }
}

}  // namespace
