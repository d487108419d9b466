/*
 * Follows an aim from the hot button through placing and taking back marks to the launch or the
 * cancel. The fixture gives the air strike three shots in slot 0 and puts TimeSlow in slot 1, so
 * slot 0 opens an aim and slot 1 slows the game.
 */
#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "specials/SpecialsBattle.h"
#include "specials/aiming/SpecialActivator.h"
#include "specials/aiming/SpecialTouchMark.h"
#include "specials/items/AirStrikeWeapon.h"
#include "specials/kinds/SpecialAirStrike.h"

namespace {

using namespace arkon;
using namespace harness;
using enum SpecialsLogic::Index;

class Aiming : public SpecialsBattle {
protected:
    Aiming() {
        begin({AirStrike, TimeSlow});
        special<SpecialAirStrike>(AirStrike).countOfShots = 3;
    }

    static bool canGo() { return findElement("AimingCanvas/ButtonGo")->get<engine::Button>()->interactable; }
    static std::size_t marksShown() { return all<SpecialTouchMark>().size(); }
};

TEST_F(Aiming, TapsPlaceMarksUpToTheLimitAndTakeThemBack) {
    use(0);
    play.tap(centerOf("AimingCanvas/ButtonGo"));
    EXPECT_TRUE(isAiming());
    EXPECT_EQ(marksShown(), 0) << "a tap on a button is no mark";

    // One more than the three shots allow; the fourth tap must change nothing.
    placeMarks(play, {{0, 300}, {0, 200}, {0, -50}, {0, -150}});
    EXPECT_EQ(marksShown(), 3);
    EXPECT_EQ(textOf("AimingCanvas/InfoText"), "Tap to aim. Marks left : 0");

    // Close enough to the mark at {0, 200} to count as a tap on it, which takes it back.
    placeMarks(play, {{5, 205}});
    EXPECT_EQ(textOf("AimingCanvas/InfoText"), "Tap to aim. Marks left : 1");
    EXPECT_TRUE(canGo());
    // Takes back the last two marks. With none left there is nothing to launch, so the button is
    // locked.
    placeMarks(play, {{0, 300}, {0, -50}});
    EXPECT_FALSE(canGo());

    // The right button acts where the pointer is, so the pointer has to be moved there first.
    engine::input().feedMouse(screenPointOf(glm::vec3(0, 0, 300)));
    play.pressKey(engine::Key::RightMouse);
    EXPECT_EQ(marksShown(), 1);
}

TEST_F(Aiming, ItemsLeaveInTurnForTheirMarksEvenOnTheWall) {
    const std::vector<glm::vec2> marks{{0, 300}, {-120, 100}, {90, -100}};
    use(0, marks);

    const auto shells = all<AirStrikeWeapon>();
    ASSERT_EQ(shells.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_NEAR(shells[i]->target.x, marks[i].x, 35);
        EXPECT_NEAR(shells[i]->target.z, marks[i].y, 2);
    }
    // Items leave 0.2 s apart. Starting 0.1 s late puts each count midway between two launches:
    // one at 0.1 s, two at 0.3 s and three at 0.5 s.
    play.run(0.1);
    for (std::size_t launched = 1; launched <= marks.size(); ++launched) {
        EXPECT_EQ(std::ranges::count_if(shells, [](const auto& shell) { return shell->isRunning(); }), launched);
        play.run(0.2);
    }
    EXPECT_TRUE(all<SpecialActivator>().empty());
    EXPECT_EQ(marksShown(), 0);
}

// Giving up, cancelling and confirming an aim each set the game going again, and each must return
// to the slowed pace, not to 1.
TEST_F(Aiming, SlowedTimeOutlastsAnAim) {
    use(1);
    const float slowed = engine::timeScale();
    ASSERT_LT(slowed, 1);
    use(0);
    play.pause();  // Leaving the game gives the aim up for the panel.
    play.resume();
    play.step();
    tap(play, "TopBar/PauseButton");
    EXPECT_EQ(engine::timeScale(), slowed);

    openPausePanel(play);
    chooseInPanel(play, AirStrike);
    cancelAim(play);
    play.run(1);
    chooseInPanel(play, AirStrike);
    placeMarks(play, {{0, 300}});
    confirmAim(play);
    EXPECT_EQ(engine::timeScale(), slowed);
}

}  // namespace
