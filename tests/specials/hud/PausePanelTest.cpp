/*
 * Plays the pause panel through taps in a simulated battle, once on a phone and once on a tablet.
 * The fixture builds the Harness for the device under test and starts a quiet battle, after which
 * the tests tap elements by name and let time run. Results are read from the program's shared
 * singletons and the engine's time scale. Slower effects, such as the replay dialog, need a
 * play.run after the tap before they can be checked.
 */
#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/canvas/ValueBar.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "specials/SpecialContinious.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsGridAdapter.h"
#include "specials/hud/SpecialsMenu3d.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Shopping.h"
#include "support/Specials.h"

namespace {

using namespace arkon;
using namespace harness;
using enum SpecialsLogic::Index;

/// The parameter is true for a phone.
class PausePanelTest : public testing::TestWithParam<bool> {
protected:
    PausePanelTest() { startBattle(play, {.level = 3, .difficulty = Level::Difficulty::ADVANCED, .quiet = true}); }

    static bool isOpen() { return SpecialsMenu3d::instance->create; }
    static int uses() { return ArkonScript::instance->usedSpecials; }
    static int coverOf(int special) {
        return findElement(tileOf(special) + "/BlackBar")->get<engine::ValueBar>()->value();
    }
    // Stands for the player switching to another application and back; the step gives the battle
    // one frame to react.
    void leaveAndReturn() {
        play.pause();
        play.resume();
        play.step();
    }

    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be read here,
    // and play is ready when the constructor's body starts the battle.
    Harness play{game({.device = GetParam() ? engine::Device::phone() : engine::Device::tablet()})};
};

INSTANTIATE_TEST_SUITE_P(, PausePanelTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });

TEST_P(PausePanelTest, StopsTheBattleUntilItIsClosed) {
    openPausePanel(play);
    EXPECT_EQ(engine::timeScale(), 0);
    EXPECT_EQ(textOf("HudCanvas/LevelLabel"), "Level 23");
    EXPECT_EQ(isShowing("SpecialsGroup"), GetParam());
    EXPECT_EQ(isShowing("SpecialsGroupPad"), !GetParam());
    EXPECT_TRUE(isShowing("HudCanvas/ReplayButton"));
    EXPECT_FALSE(findElement("ResumeButton")) << "the pause button is the way back";

    tap(play, "TopBar/PauseButton");
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_EQ(GUIMain::CurrentScreen(), GUIMain::Screens::GameScreen);
    EXPECT_TRUE(ArkonScript::instance->enabled());
    EXPECT_FALSE(isShowing("HudCanvas/ReplayButton"));
    if (GetParam()) {
        EXPECT_EQ(engine::sceneRoot().getInTree<Molvex::SpecialsGrid::SpecialsGridAdapter>()->itemCount(), 12);
    }
}

TEST_P(PausePanelTest, HoldsTheBattlesTweensWhateverMenuCameBefore) {
    // The leap covers 100 units in one second at an even pace, so height reads as time: staying
    // under 20 means the tween ran for less than 0.2 seconds while the panel opened. The panel is
    // left open, and the caller has to close it before the next leap.
    const auto expectALeapHeld = [&] {
        engine::SceneObject& leaper = engine::createObject("Leaper");
        engine::tweenPosition(leaper, engine::Axis::Y, 100, 1).ease(engine::Ease::Linear);
        openPausePanel(play);
        EXPECT_LT(leaper.position().y, 20);
    };
    giveSpecials({Freeze, AirStrike});
    expectALeapHeld();
    tap(play, "TopBar/PauseButton");
    expectALeapHeld();
    chooseInPanel(play, Freeze);
    expectALeapHeld();
    tap(play, "TopBar/PauseButton");
    play.run(7);  // Until the frost is over and the hot buttons are back.
    // Slot 1 holds AirStrike, the second in the list given above; an aim begun and cancelled is
    // one more state the next pause has to cope with.
    tapHotButton(play, 1);
    play.run(0.5);
    cancelAim(play);
    expectALeapHeld();

    tap(play, "HudCanvas/ReplayButton");
    play.run(0.5);
    tap(play, "YesNoCanvas/YesButton");
    play.run(1.5);
    openUpgradeScreen(play, UpgradeMenuRK::Type::Active);
    leaveUpgradeScreen(play);
    startBattle(play, {.quiet = true});
    expectALeapHeld();
}

TEST_P(PausePanelTest, ShowsEachSpecialAsItIsAndUsesOnlyAReadyOne) {
    giveSpecials({AirStrike, ArkonLaser}, 3);
    Special& cooling = SpecialsLogic::At(AirStrike);
    cooling.activeSpecial = false;
    // With 0.305 of the cooldown behind it, 0.695 remains, and the cover below shows that as 70.
    cooling.time = cooling.coolDown * 0.305f;
    openPausePanel(play);

    // The phone's grid joins the short word to the number; the tablet's pad spaces them.
    EXPECT_EQ(textOf(tileOf(AirStrike) + "/Level"), GetParam() ? "Lv.3" : "Lv. 3");
    EXPECT_FALSE(isShowing(tileOf(AirStrike) + "/AccessLabel"));
    EXPECT_EQ(coverOf(AirStrike), 70);
    // Freeze was not given, so its tile has the access label in place of a level, and a full
    // cover.
    EXPECT_FALSE(isShowing(tileOf(Freeze) + "/Level"));
    EXPECT_TRUE(isShowing(tileOf(Freeze) + "/AccessLabel"));
    EXPECT_EQ(coverOf(Freeze), 100);

    chooseInPanel(play, AirStrike);
    chooseInPanel(play, Freeze);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(uses(), 0);

    chooseInPanel(play, ArkonLaser);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(GUIMain::IsPause());
    EXPECT_FALSE(SpecialsLogic::At(ArkonLaser).activeSpecial);
}

TEST_P(PausePanelTest, TwoQuickTapsUseOneSpecial) {
    giveSpecials({Freeze, ElectroWall});
    openPausePanel(play);
    // Taken before the first tap, since that tap closes the panel and the tile may not be found by
    // name afterwards.
    const glm::vec2 second = centerOf(tileOf(ElectroWall));
    tap(play, tileOf(Freeze) + "/Button");
    play.tap(second);
    play.run(0.5);
    EXPECT_EQ(uses(), 1);
    EXPECT_TRUE(SpecialsLogic::At(ElectroWall).CanBeUsed());
}

TEST_P(PausePanelTest, InHotkeyModeAChoiceGoesIntoTheSlotAndIsSaved) {
    giveSpecials({Freeze});
    openPausePanel(play);
    SpecialsMenu3d::instance->SetType(SpecialsMenu3d::Type::Hotkey, 4);
    chooseInPanel(play, Freeze);
    EXPECT_EQ(uses(), 0);

    tapHotButton(play, 4);
    EXPECT_EQ(uses(), 1);
    EXPECT_FALSE(isOpen());
    // The special moves instead of being copied: slot 0, where giveSpecials had put it, is saved
    // as -1.
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot0"), -1);
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot4"), Freeze);
}

TEST_P(PausePanelTest, AReplayAsksFirstAndLeavesNoSpecialRunning) {
    giveSpecials({Storm});
    tapHotButton(play, 0);
    openPausePanel(play);
    const auto answer = [&](const char* button) {
        tap(play, "HudCanvas/ReplayButton");
        play.run(0.5);
        tap(play, button);
        play.run(1.5);
    };

    answer("YesNoCanvas/NoButton");
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(GUIMain::IsPause());

    answer("YesNoCanvas/YesButton");
    EXPECT_TRUE(TransitionMenuRK2::instance->create);
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_FALSE(dynamic_cast<SpecialContinious&>(SpecialsLogic::At(Storm)).exist);

    // A fresh battle counts uses from zero, so 1 shows that the storm cut short by the replay can
    // be used again.
    startBattle(play, {.quiet = true});
    tapHotButton(play, 0);
    EXPECT_EQ(uses(), 1);
}

TEST_P(PausePanelTest, LeavingTheApplicationOpensIt) {
    leaveAndReturn();
    EXPECT_TRUE(isOpen());
    // A second departure with the panel already open must not toggle it shut.
    leaveAndReturn();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(GUIMain::IsPause());
}

TEST_P(PausePanelTest, ADecidedBattleAllowsNoPanelAndNoSpecial) {
    // Tries three ways in turn: leaving the application, the pause button and a hot button. Slot 0
    // is filled first so that the refusal cannot come from an empty slot.
    const auto expectNoOrdersTaken = [&] {
        giveSpecials({Freeze});
        leaveAndReturn();
        tap(play, "TopBar/PauseButton");
        tapHotButton(play, 0);
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(ArkonScript::instance->enabled());
        EXPECT_EQ(uses(), 0);
    };
    ArkonScript::instance->SetLife(0);
    ArkonScript::instance->CheckDeath();
    expectNoOrdersTaken();

    play.runUntil([] { return TransitionMenuRK2::instance->create; });
    startBattle(play);
    fightUntil(play, [] { return Level::instance->IsWon(); });
    expectNoOrdersTaken();
}

}  // namespace
