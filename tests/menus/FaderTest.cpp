/*
 * Follows the black plane of the fader frame by frame while it switches or darkens the screen.
 * Actions handed to it add their names to the fixture's log, which shows which of them ran and
 * when. The plane exists just for the length of a fade, so its absence afterwards is checked as
 * well.
 */
#include "gui/GuiTest.h"
#include "gui/quads/GUIPlaneController.h"
#include "menus/fader/BlackScreen.h"

namespace arkon {
namespace {

class Fader : public GuiTest {
protected:
    Action action(const std::string& name) {
        return [this, name] { calls += name + " "; };
    }
};

TEST_F(Fader, OnlyTheLastOfTwoQuickSwitchesRunsAndNoBlackIsSeen) {
    BlackScreen::OnSwitchEnd->subscribe(owner, action("end"));
    BlackScreen::SwitchScreens(5, action("first"), 5);
    play.step();
    // Comes one frame after the first request and replaces it: the first action is dropped, and
    // the end is reported once for both.
    BlackScreen::SwitchScreens(5, action("second"), 5);
    play.step();
    EXPECT_EQ(takeCalls(), "");
    play.step();
    EXPECT_EQ(takeCalls(), "second ");
    EXPECT_EQ(BlackScreen::BlackPlane()->Alpha(), 0);
    play.step(2);
    EXPECT_FALSE(BlackScreen::BlackPlane());
    EXPECT_EQ(takeCalls(), "end ");

    // A switch started from inside another one's action must run too, and no plane may be left
    // behind by either.
    BlackScreen::SwitchScreens([this] { BlackScreen::SwitchScreens(action("inner")); });
    play.step(8);
    EXPECT_EQ(takeCalls(), "inner ");
    EXPECT_TRUE(engine::sceneRoot().getAllInTree<GUIPlaneController>().empty());
}

TEST_F(Fader, ATurnDarkensTheScreenBeforeItsAction) {
    BlackScreen::TurnScreen(0, 1, 0.5f, action("dark"));
    // Shortly before the half second is over the plane is already dark, but the action has to
    // wait; 0.15 later, at 0.6 in total, it has run and the plane is gone.
    play.run(0.45);
    EXPECT_GT(BlackScreen::BlackPlane()->Alpha(), 0.7f);
    EXPECT_EQ(takeCalls(), "");
    play.run(0.15);
    EXPECT_EQ(takeCalls(), "dark ");
    EXPECT_FALSE(BlackScreen::BlackPlane());
}

}  // namespace
}  // namespace arkon
