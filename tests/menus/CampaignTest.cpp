/*
 * Plays the start of a campaign through touches on a phone and on a tablet: battles, victory,
 * repair, upgrade, restart and defeat. Hub and battle alternate, and the await helpers hold the
 * script until the next screen is ready before it taps again. Money and tower life are read from
 * the game itself and compared across these changes, so the tests show what is carried over and
 * what is saved.
 */
#include <gtest/gtest.h>

#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponArkonParent.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/BothDevices.h"
#include "progression/results/ScoreMenuRK.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"
#include "support/Shopping.h"

namespace arkon {
namespace {

using namespace harness;

/// A new player's game, by touch alone.
class Campaign : public OnBothDevices {
protected:
    static float money() { return Prefs::GetFloat("playerScore"); }
    static ArkonScript& tower() { return *ArkonScript::instance; }

    void goToBattle() {
        tap(play, "HubCanvas/NextButton");
        awaitBattle(play);
    }

    /// Lets the last enemies at the tower before finishing them.
    void winWithDamage() {
        // Stops firing once at most four enemies are left and waits until they have taken the
        // tower below 60 % of its life. Without that damage there would be nothing to repair in
        // the hub.
        fightUntil(play, [] { return SceneTag::LengthAi() <= 4; });
        play.runUntil([] { return tower().life < 0.6f * tower().lifeMax; }, 200);
        fightUntil(play, [] { return ScoreMenuRK::instance->create; });
        // Gives the victory screen a moment before its button is tapped.
        play.run(1);
    }

    /// The damage of the bolt that a touch on the field fires.
    float boltDamage() {
        // Holds the finger on a point far out on the field and reads the bolt before lifting it.
        // The short run gives the shot time to appear, since the lookup is used without a check
        // for null.
        play.fingerDown(screenPointOf(glm::vec3(0, 0, 250)));
        play.run(0.2);
        const float damage = engine::sceneRoot().getInTree<WeaponArkonParent>()->damage;
        play.fingerUp();
        return damage;
    }
};
INSTANTIATE_TEST_SUITE_P(, Campaign, kBothDevices, deviceName);

TEST_P(Campaign, WinRepairAndUpgradeAndItIsAllThereAtTheNextStart) {
    awaitHub(play);
    float firstDamage = 0;
    for (int level = 1; level <= 2; ++level) {
        const float before = money();
        goToBattle();
        // Overwritten in each round, so in the end it holds the damage in level 2, the last value
        // before the upgrade.
        firstDamage = boltDamage();
        winWithDamage();
        // Read before the screen is left, so that it can be compared with the money that arrives
        // in the hub.
        const float earned = ScoreMenuRK::instance->earnedMoneyForLevel;
        tap(play, "VictoryCanvas/NextButton");
        awaitHub(play);
        EXPECT_GT(earned, 0);
        EXPECT_FLOAT_EQ(money(), before + earned);
        ASSERT_LT(tower().life, tower().lifeMax - 1) << "the damage is carried to the hub";

        tap(play, "HubCanvas/RepairButton");
        play.run(0.3);
        tap(play, "YesNoCanvas/YesButton");
        play.runUntil([] { return !YesNoWindow::instance->IsOpen(); });
        EXPECT_EQ(tower().life, tower().lifeMax);
        // The repair has to cost something, so the money falls below what it was on arrival.
        EXPECT_LT(money(), before + earned);
    }

    tap(play, "LeftPanel/UpgradesButton");
    play.run(1);
    tap(play, "UpgradePower/Button");
    leaveUpgradeScreen(play);
    ASSERT_EQ(textOf("StatIcons/Power/Text"), "1");

    const auto hubTexts = [] {
        std::vector<std::string> texts;
        for (const char* label :
             {"ProfileGroup/LevelLabel", "MoneyLabel", "LifeNum", "EnergyNum", "StatIcons/Power/Text"}) {
            texts.push_back(textOf(std::string("HubCanvas/") + label));
        }
        return texts;
    };
    const auto beforeQuitting = hubTexts();
    // Two victories lead from level 1 to level 3. The texts are taken just before the restart and
    // must be the same after it, the upgrade included.
    EXPECT_EQ(beforeQuitting.front(), "Level 3");
    play.boot();
    awaitHub(play);
    EXPECT_EQ(hubTexts(), beforeQuitting);

    goToBattle();
    EXPECT_GT(boltDamage(), firstDamage);
}

TEST_P(Campaign, ADefeatReturnsToTheHubWithTheSavedTower) {
    openHub(play, {{"arkonLife", "20"}, {"playerScore", "50"}});
    goToBattle();
    // Nobody fires here, so the tower with 20 life falls and the game goes back to the hub by
    // itself.
    play.runUntil([] { return isShowing("HubCanvas"); }, 200);
    EXPECT_EQ(textOf("HubCanvas/ProfileGroup/LevelLabel"), "Level 1");
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "50");
    // The life is the one from before the battle and not what the defeat left; level and money are
    // unchanged too.
    EXPECT_EQ(tower().life, 20);
    play.run(2);
    // A defeat must not block the way: another battle can be opened from the same hub.
    goToBattle();
}

}  // namespace
}  // namespace arkon
