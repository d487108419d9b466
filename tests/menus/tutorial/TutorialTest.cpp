/*
 * Checks when the two tutorial panels open over the hub, what they block and what is remembered
 * once they are closed. The fixture sets a player level, restarts the game and reports which panel
 * came up, so one test can walk through several starts in a row. Closing a panel is part of the
 * sequence, since the restarts that follow expect it not to return.
 */
#include <gtest/gtest.h>

#include "menus/BothDevices.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/tutorial/TutorialCenter.h"
#include "progression/profiles/ProfileLogic.h"
#include "support/CanvasProbe.h"

namespace arkon {
namespace {

using namespace harness;

/// These reach the hub without the shared helpers, which hold the tutorials back.
class Tutorials : public OnBothDevices {
protected:
    void reachHub() {
        // The instance is tested before its flag, because it can still be null early in a start.
        play.runUntil([] { return TransitionMenuRK2::instance && TransitionMenuRK2::instance->create; });
    }

    /// Answers the panel that has opened, if any.
    std::string restartAt(int level) {
        // Saved before the restart, so the new start already finds this level.
        Prefs::SetInt("playerLevel", level);
        play.boot();
        reachHub();
        play.run(2);
        // Returns the first panel showing, or an empty string when neither has opened.
        for (const char* panel : {"WelcomeCanvas", "SpecialsPanel"}) {
            if (isShowing(std::string(panel) + "/PanelBg")) return panel;
        }
        return "";
    }

    void readAndClose(const std::string& panel) {
        const std::string button = panel + "/Button";
        // The button answers only after a while: a tap at 4.5 seconds must leave the panel
        // covering Next, and one at 5.5 seconds must close it.
        play.run(4.5);
        play.tap(centerOf(button));
        play.run(0.5);
        EXPECT_NE(whyUntouchable("HubCanvas/NextButton"), "") << "too early to close";
        play.run(0.5);
        tap(play, button);
        play.run(0.5);
        EXPECT_EQ(whyUntouchable("HubCanvas/NextButton"), "");
    }
};
INSTANTIATE_TEST_SUITE_P(, Tutorials, kBothDevices, deviceName);

TEST_P(Tutorials, TheWelcomeShowsOnceOnADeviceAndTheSpecialsOnceForAProfile) {
    reachHub();
    ASSERT_EQ(restartAt(2), "WelcomeCanvas");
    readAndClose("WelcomeCanvas");
    // The same level again brings no panel, since the welcome has been read.
    EXPECT_EQ(restartAt(2), "");
    ASSERT_EQ(restartAt(3), "SpecialsPanel");
    readAndClose("SpecialsPanel");
    EXPECT_EQ(restartAt(4), "");

    ProfileLogic::NewProfile("Ann");
    // A new profile on the same device does not see the welcome again, but does get the specials
    // at level 3.
    EXPECT_EQ(restartAt(1), "");
    EXPECT_EQ(restartAt(3), "SpecialsPanel");
}

TEST_P(Tutorials, NoneOpensOnceTheHubIsLeftButItIsNotLost) {
    reachHub();
    play.run(1);
    // Leaves the hub after one second, before the welcome has come up. Three seconds elsewhere
    // must not open it, and it still appears on the way back.
    tap(play, "HubCanvas/SkinsButton");
    play.run(3);
    ASSERT_FALSE(isShowing("WelcomeCanvas/PanelBg"));
    tap(play, "SkinCanvas/BackButton");
    play.run(2);
    EXPECT_TRUE(isShowing("WelcomeCanvas/PanelBg"));
}

TEST_P(Tutorials, TheOptionsOnlyHideTheHubSoTheWelcomeOpensOverThem) {
    reachHub();
    play.run(1);
    tap(play, "HubCanvas/OptionsButton");
    play.run(1);
    EXPECT_TRUE(isShowing("OptionsCanvas/BackButton"));
    // Unlike the skins screen above, the options do not hold the welcome back.
    EXPECT_TRUE(isShowing("WelcomeCanvas/PanelBg"));
}

TEST_P(Tutorials, WhenBothAreDueTheSpecialsTakeTheWelcomesPlace) {
    reachHub();
    // Lowers the level for the specials to 1 so that both panels are due at the same moment.
    TutorialCenter::instance->specialShowlevel = 1;
    play.run(2);
    EXPECT_FALSE(isShowing("WelcomeCanvas/PanelBg"));
    readAndClose("SpecialsPanel");
    // Closing the specials settles the welcome as well: the next start shows neither.
    EXPECT_EQ(restartAt(1), "");
}

}  // namespace
}  // namespace arkon
