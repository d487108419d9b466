/*
 * Drives the profile menu and the battle energy through a simulated game: the tests tap canvas
 * elements by path, let game time run, then compare the store, the current profile's Prefs and the
 * live objects. Profile keys in the store end in the slot number, so one slot can be examined
 * while another is being played. Energy keys also begin with the player's name, so a rename has to
 * move them as well as rewrite the name.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/level/Level.h"
#include "engine/canvas/Label.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/BothDevices.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/profiles/ProfileMenuRK.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;
using namespace std::chrono_literals;
using engine::store;

class Profiles : public OnBothDevices {
protected:
    // The 1.2 seconds let a window finish opening or closing before the next tap; tests that need
    // the moments in between use tap with a shorter run.
    void press(const std::string& path) {
        tap(play, path);
        play.run(1.2);
    }

    // With a null button the name goes into a window that is already open, as after a refused name
    // or the deletion of the last profile.
    void enterName(const char* button, std::string_view name) {
        if (button) press(std::string("ProfilesCanvas/") + button);
        typeInto(play, "YesNoCanvas/InputField", name);
        press("YesNoCanvas/YesButton");
    }

    void deleteCurrent() {
        press("ProfilesCanvas/RemoveButton");
        press("YesNoCanvas/YesButton");
    }

    void pick(int slot) { press(fmt::format("ProfilesCanvas/Pos{}/Button", slot)); }

    /// Everything that a profile has, but for the moment of its last save.
    static std::map<std::string, std::string> valuesOf(int profile) {
        std::map<std::string, std::string> values;
        for (const std::string& key : store().keys()) {
            // The slot is the last character of a key, so this holds for single digits:
            // "BobUranusEnergy2" is listed for slot 2 as "BobUranusEnergy". Without the digit, a
            // profile can be compared after it has moved to another slot.
            if (!key.ends_with(std::to_string(profile)) || key.find("Top") != std::string::npos) continue;
            if (key.find("UranusTime") == std::string::npos)
                values[key.substr(0, key.size() - 1)] = store().getString(key);
        }
        return values;
    }
};
INSTANTIATE_TEST_SUITE_P(, Profiles, kBothDevices, deviceName);

TEST_P(Profiles, FiveAreCreatedRenamedSwitchedAndDeletedWithoutAValueStraying) {
    openHub(play, {{"difficulty", "2"}, {"playerLevel", "7"}, {"playerScore", "900"}});
    press("HubCanvas/ProfileGroup");
    for (const char* name : {"Ann", "Bob", "<size=9>C", "Di Di"}) {
        enterName("NewButton", name);
        EXPECT_EQ(Prefs::GetString("playerName"), name);
        EXPECT_EQ(Prefs::GetString("difficulty"), "2") << "as the profile that was played";
        EXPECT_EQ(Prefs::GetString("playerLevel"), "1");
        EXPECT_EQ(Level::instance->difficulty, Level::Difficulty::HARD);
        EXPECT_EQ(Prefs::GetInt("beginPlay"), 1);
        // Num() is the slot counted from 0, which gives each profile its own score: 11 for Ann up
        // to 44 for Di Di.
        Prefs::SetInt("playerScore", Prefs::Num() * 11);
        Prefs::SetString(std::string("only") + name, "mine");
    }
    EXPECT_EQ(textOf("ProfilesCanvas/Pos3/Name"), "<size=9>C");
    EXPECT_FALSE(findElement("ProfilesCanvas/Pos3/Name")->get<engine::Label>()->richText);
    press("ProfilesCanvas/NewButton");
    EXPECT_FALSE(YesNoWindow::instance->IsOpen());

    std::array before{valuesOf(0), valuesOf(1), valuesOf(2), valuesOf(3), valuesOf(4)};
    ASSERT_TRUE(before[2].contains("BobUranusEnergy"));
    pick(2);
    enterName("ChangeButton", "Cy");
    // The snapshot is changed the way the rename should change the store: the name itself, and the
    // energy key that starts with it.
    before[2]["playerName"] = "Cy";
    before[2]["CyUranusEnergy"] = before[2].extract("BobUranusEnergy").mapped();
    pick(1);
    deleteCurrent();
    // Deleting slot 1 moved the later profiles down by one, so slot 3 now holds Di Di, whose score
    // is 4 * 11 = 44.
    pick(3);
    play.boot();
    awaitHub(play);
    EXPECT_EQ(Prefs::Count(), 4);
    EXPECT_EQ(Level::instance->levelScore, 44);
    EXPECT_THAT(valuesOf(4), testing::IsEmpty());
    // Each pair is the slot now and the slot before the deletion. Keys may have been added since,
    // but none may be lost or altered.
    for (const auto& [now, was] : {std::pair{0, 0}, {1, 2}, {2, 3}, {3, 4}}) {
        EXPECT_THAT(valuesOf(now), testing::IsSupersetOf(before[was]));
        EXPECT_FALSE(valuesOf(now).contains("onlyAnn"));
    }
    EXPECT_EQ(Prefs::GetTop(1).Name(), "NoName");
}

TEST_P(Profiles, ARenameTakesTheBattleEnergyAlongAndASwitchLeavesItBehind) {
    openHub(play);
    // Without a refill the energy stays where the spending left it, so the stored text can be
    // compared exactly.
    UranusEnergy::instance->restoreCountForSecond = 0;
    UranusEnergy::instance->SpendEnergy();
    const int spent = UranusEnergy::instance->uranusEnergy;
    press("HubCanvas/ProfileGroup");
    enterName("ChangeButton", "Zed");
    // The freed name is used again in slot 1, which must start at 100 and not inherit the spent
    // energy.
    enterName("NewButton", "Player");
    play.pause();
    EXPECT_EQ(store().getString("ZedUranusEnergy0"), std::to_string(spent));
    EXPECT_FALSE(store().has("PlayerUranusEnergy0"));
    EXPECT_EQ(store().getString("PlayerUranusEnergy1"), "100");
}

TEST_P(Profiles, ANameMustBeNewAndSaySomething) {
    openHub(play);
    press("HubCanvas/ProfileGroup");
    enterName("NewButton", "  ");
    EXPECT_TRUE(isShowing("YesNoCanvas/InputField"));
    EXPECT_EQ(textOf("YesNoCanvas/YesButton"), "OK");
    EXPECT_EQ(textOf("YesNoCanvas/NoButton"), "No");
    enterName(nullptr, "Player");
    EXPECT_EQ(Prefs::Count(), 1);
    // The caption tells the two windows apart: "OK" belongs to the question for a name, "Ok" to
    // the notice that it is taken.
    EXPECT_EQ(textOf("YesNoCanvas/YesButton"), "Ok");
    press("YesNoCanvas/YesButton");
    press("ProfilesCanvas/BackButton");
    EXPECT_TRUE(isShowing("HubCanvas/NextButton"));
}

TEST_P(Profiles, ARenameOnlyRewritesTheName) {
    openHub(play);
    press("HubCanvas/ProfileGroup");
    enterName("NewButton", "Ann");
    pick(0);
    const AudioClip& selection = ProfileMenuRK::instance->selectionClip;
    press("ProfilesCanvas/ChangeButton");
    ASSERT_FALSE(isSounding(selection));
    typeInto(play, "YesNoCanvas/InputField", "Zed");
    tap(play, "YesNoCanvas/YesButton");
    // A plain tap and 0.3 seconds, because the longer wait in press could outlast the sound this
    // looks for.
    play.run(0.3);
    EXPECT_FALSE(isSounding(selection)) << "the slot is not picked anew";
    EXPECT_EQ(textOf("ProfilesCanvas/Pos0/Name"), "Zed");
    EXPECT_EQ(flushedValue(*storage, "playerName"), "Zed");
    pick(1);
    EXPECT_EQ(textOf("ProfilesCanvas/Pos1/Name"), "Ann");
}

TEST_P(Profiles, TheNoticeOfATakenNameNeverConfirmsADeletion) {
    openHub(play);
    press("HubCanvas/ProfileGroup");
    press("ProfilesCanvas/ChangeButton");
    tap(play, "YesNoCanvas/YesButton");
    play.run(0.3);
    play.tap(centerOf("ProfilesCanvas/RemoveButton"));
    play.run(1);
    press("YesNoCanvas/YesButton");
    EXPECT_EQ(Prefs::Count(), 1);
}

TEST(NewGame, StartsTheCampaignOverAndKeepsWhatIsThePlayers) {
    Harness play(game());
    openHub(play, {{"difficulty", "1"},
                   {"playerLevel", "7"},
                   {"playerScore", "900"},
                   {"playerZennars", "7"},
                   {"optionsBlood", "0"}});
    ProfileMenuRK::NewGame();
    EXPECT_EQ(Level::instance->difficulty, Level::Difficulty::NORMAL);
    EXPECT_EQ(Level::instance->levelNumber, 1);
    EXPECT_EQ(Level::instance->levelScore, 0);
    EXPECT_EQ(Level::instance->levelZennars, 7);
    EXPECT_EQ(Prefs::GetInt("optionsBlood"), 0);
}

TEST_P(Profiles, DeletingTheOnlyOneAsksForAFreshOne) {
    openHub(play, {{"playerScore", "900"}});
    press("HubCanvas/ProfileGroup");
    deleteCurrent();
    // There is no way to decline, since the game cannot go on without a profile.
    EXPECT_FALSE(isShowing("YesNoCanvas/NoButton"));
    enterName(nullptr, "Eve");
    press("ProfilesCanvas/BackButton");
    EXPECT_EQ(flushedValue(*storage, "playerName"), "Eve");
    EXPECT_EQ(Level::instance->levelScore, 0);
}

TEST_P(Profiles, ASwitchLeavesTheRefillToItsOwnPace) {
    openHub(play, {{"PlayerUranusEnergy", "50"}});
    UranusEnergy& energy = *UranusEnergy::instance;
    energy.restoreCountForSecond = 0.5f;
    energy.refreshRoutineInterval = 4;  // A step adds 2, and comes only after the switches.
    tap(play, "HubCanvas/ProfileGroup");
    play.run(0.5);
    // Read back rather than assumed to be 50, since the energy may refill before the menu opens.
    const int stored = std::stoi(store().getString("PlayerUranusEnergy0"));
    for (int time = 0; time < 3; ++time) {
        tap(play, "ProfilesCanvas/Pos0/Button");
        play.step(2);
        // A refill step run by the switch itself would show as stored + 2.
        EXPECT_EQ(energy.uranusEnergy, stored) << time;
    }
}

TEST(BattleEnergy, RefillsWhileTheGameIsClosedAndNeverDrains) {
    Harness play(game());
    openHub(play);
    UranusEnergy::instance->uranusEnergy = 40;
    const auto afterBeingClosedFor = [&](engine::TimeSpan away) {
        play.quit();
        play.shiftCalendar(away);
        play.boot();
        // A pause this early must not write an energy that has not been loaded over the stored
        // one.
        play.pause();  // Before the energy is loaded.
        play.resume();
        awaitHub(play);
        return UranusEnergy::instance->uranusEnergy;
    };
    constexpr int kRefilledDuringBoot = 6;  ///< A point a second, for the seconds that a start takes.
    const int refilled = afterBeingClosedFor(30s);
    EXPECT_GE(refilled, 40 + 30);
    EXPECT_LE(refilled, 40 + 30 + kRefilledDuringBoot);
    const int afterTheClockWentBack = afterBeingClosedFor(-24h);
    EXPECT_GE(afterTheClockWentBack, refilled);
    EXPECT_LE(afterTheClockWentBack, refilled + kRefilledDuringBoot);
    // A century is 3,153,600,000 seconds, more than a 32-bit int holds, and must still end at the
    // full 100.
    EXPECT_EQ(afterBeingClosedFor(24h * 365 * 100), 100);
}

TEST(BattleEnergy, RefillsWhileABattleIsWon) {
    Harness play(game());
    openHub(play);
    UranusEnergy& energy = *UranusEnergy::instance;
    energy.uranusEnergy = 40;
    tap(play, "HubCanvas/NextButton");
    Level::instance->clock.time = std::numeric_limits<float>::infinity();  // Nobody comes.
    awaitBattle(play);
    constexpr double kBattleSeconds = 20;  // Not enough to fill it.
    play.run(kBattleSeconds);
    Level::instance->FiveSecondWinDelay();
    constexpr double kResultsSeconds = 20;
    play.run(kResultsSeconds);
    tap(play, "VictoryCanvas/NextButton");
    awaitHub(play);
    // At a point a second the 40 seconds add 40 points, and the time spent loading may shift the
    // result by up to 8.
    const float refill = energy.restoreCountForSecond * (kBattleSeconds + kResultsSeconds);
    constexpr float kLoadingSeconds = 8;
    EXPECT_NEAR(energy.uranusEnergy, 40 - energy.playingCost + refill + energy.awardForVictory,
                energy.restoreCountForSecond * kLoadingSeconds);
}

}  // namespace
}  // namespace arkon
