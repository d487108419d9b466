/*
 * Starts the whole game on different saves and checks what the hub shows. Most tests wait for the
 * hub, change the saved values, and boot again on the same storage, since values are read at the
 * start. What comes out is compared through the hub's texts and the state of level and tower. The
 * last test goes on into a battle while the boot's loading may still be finishing.
 */
#include <gtest/gtest.h>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/canvas/Button.h"
#include "menus/hub/RepairPanel.h"
#include "menus/hub/RewardSlots.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/loading/LoadingScreenRK.h"
#include "progression/profiles/ProfileLogic.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;

// The first wait lets the game make its profile before values are written, because keys belong to
// a profile. The second boot then reads them.
void restartWith(Harness& play, const Progress& progress) {
    awaitHub(play);
    for (const auto& [key, value] : progress) Prefs::SetString(key, value);
    play.boot();
    awaitHub(play);
}

TEST(BootSequence, TheFirstStartMakesOneProfileAndOpensTheHubInEnglish) {
    engine::Device russian = engine::Device::phone();
    // The device's language is not taken over: the texts below are expected in English.
    russian.language = "Russian";
    Harness play(game({.device = russian}));
    awaitHub(play);

    EXPECT_FALSE(isShowing("LoadingCanvas"));
    EXPECT_EQ(textOf("HubCanvas/ProfileName"), "Player");
    EXPECT_EQ(textOf("HubCanvas/ProfileGroup/LevelLabel"), "Level 1");
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "0");
    EXPECT_EQ(textOf("HubCanvas/AdsGetUranusGroup/Text"), "100");
    EXPECT_EQ(ArkonScript::instance->life, ArkonScript::instance->lifeMax);
    EXPECT_TRUE(SoundRK::Enable());
    EXPECT_TRUE(MusicRK::Enable());
    EXPECT_FALSE(MusicRK::PlayMusic("mainTheme")) << "it should be playing already";
    EXPECT_FALSE(Prefs::CheckKey("DailyBonusLocked")) << "the key check wipes a new store";
    // With full life there would be nothing to repair, so one point is taken off before the price
    // is read.
    ArkonScript::instance->life -= 1;
    const std::string repair = TransitionMenuRK2::instance->repairPanel->arkonLife.ZennarsText();
    EXPECT_EQ(repair.find('$'), std::string::npos) << repair << ": the first Zennars pay for it";

    restartWith(play, {{"playerName", "Ann"}});
    EXPECT_EQ(Prefs::Count(), 1);
    EXPECT_EQ(textOf("HubCanvas/ProfileName"), "Ann");
    // The first start left this key unset; from the second start on it exists and holds 0.
    EXPECT_EQ(Prefs::GetInt("DailyBonusLocked", -1), 0);
}

TEST(BootSequence, AfterTheOnlyProfileWasDeletedTheNewOneStartsCleanAndKeepsTheGiftsFlag) {
    Harness play(game());
    awaitHub(play);
    ProfileLogic::DeleteProfile();
    Prefs::SetString("researchEndTime", "left over");  // Written while no profile had the number.
    // Saves the stray value, so that it is in the store when the next boot reuses the profile
    // number. The new profile must not inherit it.
    Prefs::Save();
    play.boot();
    awaitHub(play);

    EXPECT_EQ(Prefs::Count(), 1);
    EXPECT_EQ(Prefs::GetInt("DailyBonusLocked", -1), 0);
    EXPECT_FALSE(Prefs::CheckKey("researchEndTime"));
    EXPECT_EQ(textOf("HubCanvas/ProfileName"), "Player");
    const RewardSlots::Slot& gift = RewardSlots::instance->daily;
    // Lets the pulse get going, so that the button's scale is away from 1 when it is read.
    play.run(0.5);
    EXPECT_NE(gift.button->object().localScale(), glm::vec3(1)) << "the offered gift pulses";
}

TEST(BootSequence, KeepsTheStoredDifficulty) {
    Harness play(game());
    restartWith(play, {{"playerLevel", "7"}, {"difficulty", "2"}});
    EXPECT_EQ(Level::instance->difficulty, Level::Difficulty::HARD);
    // The profile's label adds 40 for the hard difficulty, 7 + 40 = 47, while the bottom panel
    // shows the plain level number.
    EXPECT_EQ(textOf("HubCanvas/ProfileGroup/LevelLabel"), "Level 47");
    EXPECT_EQ(textOf("HubCanvas/BottomPanel/LevelLabel"), "Level 7");

    tap(play, "HubCanvas/NextButton");
    awaitBattle(play);
    EXPECT_FALSE(Level::instance->replayLevel);
}

TEST(BootSequence, DamagedProgressFallsBackToSafeValues) {
    Harness play(game());
    // One bad value of each kind: a level below 1 becomes 1, an unknown difficulty becomes normal,
    // a life that is no number becomes full, and too much energy is cut to the maximum.
    restartWith(play, {{"playerLevel", "-3"}, {"difficulty", "9"}, {"arkonLife", "lots"}, {"arkonEnergy", "1e9"}});
    EXPECT_EQ(Level::instance->levelNumber, 1);
    EXPECT_EQ(Level::instance->difficulty, Level::Difficulty::NORMAL);
    EXPECT_EQ(ArkonScript::instance->life, ArkonScript::instance->lifeMax);
    EXPECT_EQ(ArkonScript::instance->energy, ArkonScript::instance->maxEnergy);

    tap(play, "HubCanvas/NextButton");
    awaitBattle(play);
    EXPECT_FALSE(Level::instance->replayLevel);
}

TEST(BootSequence, ABattleAskedForAtOnceOutlivesTheBootsLoadingScreen) {
    Harness play(game());
    awaitHub(play);
    tap(play, "HubCanvas/NextButton");
    // First waits for the hub to close and then for the battle to run unpaused. If the boot's
    // loading ended late and ran its completion again, the hub would be open once more.
    play.runUntil([] { return !TransitionMenuRK2::instance->create; });
    play.runUntil([] { return !Level::instance->GetPause(); }, 15);
    EXPECT_FALSE(TransitionMenuRK2::instance->create) << "the boot's completion must not run again";
    EXPECT_FALSE(LoadingScreenRK::instance->create);
    EXPECT_FALSE(isShowing("LoadingCanvas"));
}

}  // namespace
}  // namespace arkon
