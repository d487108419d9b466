/*
 * Follows the title screen from a won battle, and from a game with no profile at all, into the
 * hub. Each route must arrive at a hub that takes touches, with money, tower life and difficulty
 * as they were. The no-profile cases first take the hub down and set the profile count to zero,
 * because creating the title is what makes the new profile.
 */
#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "menus/BothDevices.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/title/MainMenuRK.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;

class Title : public OnBothDevices {
protected:
    // Gives the screen change 1.2 seconds to finish, so the next press in a sequence meets its
    // button in place.
    void press(std::string_view path) {
        tap(play, path);
        play.run(1.2);
    }
};
INSTANTIATE_TEST_SUITE_P(, Title, kBothDevices, deviceName);

TEST_P(Title, EveryWayLeadsToTheHubWithNothingLost) {
    // Each inner list is a chain of presses: straight to the hub, or through another screen whose
    // Back button leads there.
    const std::vector<std::vector<const char*>> ways{{"TitleCanvas/Play"},
                                                     {"TitleCanvas/Settings", "OptionsCanvas/BackButton"},
                                                     {"TitleCanvas/Profiles", "ProfilesCanvas/BackButton"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.front());
        openHub(play, {{"beginPlay", "0"}, {"playerScore", "700"}});
        startBattle(play, {.level = 6, .difficulty = Level::Difficulty::HARD, .quiet = true});
        ArkonScript::instance->setEnabled(false);  // As the last kill does: no more regeneration.
        ArkonScript::instance->life = 77;
        Level::instance->FiveSecondWinDelay();
        play.run(0.6);
        press("VictoryCanvas/MainmenuButton");
        EXPECT_EQ(textOf("TitleCanvas/ProfileLabel"), "Playing as Player");
        // Winning may add money, so the sum is taken here and only required not to have dropped
        // below the 700 at the start. The exact comparison follows in the hub.
        const float money = Prefs::GetFloat("playerScore");
        const float life = ArkonScript::instance->life;
        EXPECT_GE(money, 700);

        for (const char* button : way) press(button);
        EXPECT_TRUE(TransitionMenuRK2::instance->create);
        EXPECT_EQ(whyUntouchable("HubCanvas/NextButton"), "");
        // The shown level counts across difficulties: level 6 of HARD, once won, reads as 47.
        EXPECT_EQ(textOf("HubCanvas/ProfileGroup/LevelLabel"), "Level 47");
        EXPECT_EQ(Prefs::GetInt("difficulty"), 2);
        EXPECT_EQ(Prefs::GetFloat("playerScore"), money);
        EXPECT_EQ(ArkonScript::instance->life, life);
        // Guards the equality above: a tower filled up on the way could not pass for one that kept
        // its damage.
        EXPECT_LT(life, ArkonScript::instance->lifeMax);
    }
}

TEST_P(Title, WithNoProfileItMakesOneAndAsksItsName) {
    awaitHub(play);
    TransitionMenuRK2::instance->DestroyElements();
    // Done after the hub is gone and before the title is created, so the title finds no profile
    // and has to make one.
    Prefs::SetCount(0);
    MainMenuRK::instance->Create();
    EXPECT_EQ(textOf("TitleCanvas/ProfileLabel"), "");
    // Leaves time for the question about the name to open over the title.
    play.run(1.5);
    typeInto(play, "YesNoCanvas/InputField", "Ann");
    press("YesNoCanvas/YesButton");
    press("TitleCanvas/Play");
    EXPECT_EQ(Prefs::Count(), 1);
    EXPECT_EQ(textOf("HubCanvas/ProfileName"), "Ann");
}

TEST_P(Title, TheFirstProfileItMakesKeepsTheGiftsFlagAndNothingLeftOver) {
    awaitHub(play);
    TransitionMenuRK2::instance->DestroyElements();
    Prefs::SetCount(0);
    Prefs::SetInt("DailyBonusLocked", 0);  // As the start writes it.
    Prefs::SetString("researchEndTime", "left over");
    // Recording must begin before the title is created, or the lines written while it makes the
    // profile would be lost to the check at the end.
    play.keepInformation();
    MainMenuRK::instance->Create();

    EXPECT_EQ(Prefs::Count(), 1);
    // The fallback of -1 tells a kept zero from a key that was dropped.
    EXPECT_EQ(Prefs::GetInt("DailyBonusLocked", -1), 0);
    EXPECT_FALSE(Prefs::CheckKey("researchEndTime"));
    // Until a name is typed, the new profile carries this literal text.
    EXPECT_EQ(Prefs::GetString("playerName"), "playerName");
    EXPECT_EQ(Prefs::GetString("arkonLife"), "200");
    for (const std::string& line : play.information()) EXPECT_EQ(line.find("||||"), std::string::npos) << line;
}

}  // namespace
}  // namespace arkon
