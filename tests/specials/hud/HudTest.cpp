/*
 * Checks what the player sees over the battle: gauges, hot buttons, the running special's bar, the
 * level intro, the defeat screen, notices and combo texts. Most tests act by touch or call the HUD
 * directly, let a measured stretch of time pass and then read the elements on screen. Many of
 * those stretches are chosen to end just before or just after a change, so the waits and the HUD's
 * own timings have to be altered together.
 */
#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextMesh.h"
#include "engine/canvas/ValueBar.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "gui/quads/GUIPlaneController.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "specials/SpecialContinious.h"
#include "specials/hud/ComboNew.h"
#include "specials/hud/FPSScript.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/MessagePlane.h"
#include "specials/hud/MessagePlaneMain.h"
#include "specials/hud/SpecialProgress.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Specials.h"

namespace {

using namespace arkon;
using namespace harness;
using enum SpecialsLogic::Index;

class HudTest : public testing::Test {
protected:
    HudTest() { startBattle(play, {.quiet = true}); }

    static LevelUIController& hud() { return *LevelUIController::instance; }
    // How much of the running special's time is left, in percent.
    static int runningBar() { return findElement("RunningSpecial/SpecialProgress")->get<engine::ValueBar>()->value(); }

    Harness play{game()};
};

TEST_F(HudTest, GaugesCutTheirNumbersAndSurviveAnEmptyMaximum) {
    // The label drops the fraction, so 99.9 reads 99. The bar cuts its percentage as well: 99.9 /
    // 120 is 83.25 %, shown as 83.
    hud().BarHP(99.9f, 120);
    EXPECT_EQ(textOf("TopBar/Life"), "99/120");
    EXPECT_EQ(hud().lifeProgress->value(), 83);

    Level::instance->killsCount = 7;
    // With a maximum of 0 there is no share to work out, and the bar has to stand at 0.
    hud().BarLevelProccess(5, 0);
    EXPECT_EQ(hud().killsProgress->value(), 0);
    EXPECT_EQ(textOf("TopBar/Kills"), "7");
}

TEST_F(HudTest, NoFingerOnTheTopBarFiresTheTower) {
    for (const char* place : {"TopBar/Life", "TopBar/Energy", "HotSpecial3"}) {
        play.fingerDown(centerOf(place));
        play.run(0.2);
        EXPECT_EQ(ArkonScript::instance->lightningsCount, 0) << place;
        play.fingerUp();
    }
    // Lower on the screen by the height of the closed strip, the same touch belongs to the
    // battlefield and fires once.
    play.fingerDown(centerOf("TopBar/Energy") - glm::vec2(0, TouchManager::instance->disableHeight));
    play.run(0.2);
    EXPECT_EQ(ArkonScript::instance->lightningsCount, 1);
}

TEST_F(HudTest, AHotButtonUsesItsSpecialAndFollowsItsCooldown) {
    giveSpecials({Mines, Freeze});
    Special& freeze = SpecialsLogic::At(Freeze);
    const LevelUIController::HotButton& button = hud().specialButtonsNew[1];
    const int charges = freeze.countOfUseSpecial;

    tapHotButton(play, 1);
    // Just past 80 %, so even a bar redrawn this very moment reads no more than 80.
    play.runUntil([&] { return freeze.percentage > 0.805f; }, 300);
    EXPECT_EQ(button.icon->sprite, hud().specialIconsSprite[Freeze]);
    EXPECT_GE(button.progress->value(), 73);  // As it stood at the last redraw, up to 3 s ago.
    EXPECT_LE(button.progress->value(), 80);
    // A tap during the cooldown must cost nothing: the count stays one below where it began.
    tapHotButton(play, 1);
    EXPECT_EQ(freeze.countOfUseSpecial, charges - 1);

    play.runUntil([&] { return freeze.activeSpecial; });
    // The button is redrawn every 3 s, so after this wait it must have noticed that the special is
    // ready.
    play.run(3);
    EXPECT_EQ(button.icon->sprite, hud().activeSpecialIconsSprite[Freeze]);
    EXPECT_EQ(button.progress->value(), 0);
    tapHotButton(play, 1);
    EXPECT_EQ(freeze.countOfUseSpecial, charges - 2);
}

TEST_F(HudTest, TheButtonOfASpecialUsedFromThePanelFollowsItsCooldownEveryThreeSeconds) {
    giveSpecials({Freeze});
    const LevelUIController::HotButton& button = hud().specialButtonsNew[0];
    openPausePanel(play);
    chooseInPanel(play, Freeze);
    ASSERT_FALSE(SpecialsLogic::At(Freeze).activeSpecial);

    std::vector<double> redrawnAt;  // Game times at which the bar moved.
    int shown = button.progress->value();
    // Ten seconds hold three redraws 3 s apart, for instance at 2, 5 and 8 s. Only a changed value
    // is noted, which works because the cooldown moves the bar between redraws.
    for (const double end = engine::gameTime() + 10; engine::gameTime() < end;) {
        play.step();
        if (button.progress->value() == shown) continue;
        shown = button.progress->value();
        redrawnAt.push_back(engine::gameTime());
    }
    EXPECT_EQ(button.icon->sprite, hud().specialIconsSprite[Freeze]);
    ASSERT_EQ(redrawnAt.size(), 3);
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(redrawnAt[i] - redrawnAt[i - 1], 3, 0.02);
}

TEST_F(HudTest, ARunningSpecialsBarTakesThePlaceOfTheHotButtons) {
    giveSpecials({Shield});
    const auto& shield = dynamic_cast<SpecialContinious&>(SpecialsLogic::At(Shield));
    tapHotButton(play, 0);
    play.run(shield.timeToExist / 2);
    EXPECT_TRUE(isShowing("RunningSpecial"));
    EXPECT_FALSE(isShowing("HotSpecials"));
    EXPECT_NEAR(runningBar(), 50, 3);

    // The extra second lets the bar slide out and the buttons slide back in.
    play.run(shield.timeToExist / 2 + 1);
    EXPECT_FALSE(isShowing("RunningSpecial"));
    EXPECT_TRUE(isShowing("HotSpecials"));
}

TEST_F(HudTest, TheBarBelongsToTheSpecialThatStartedItLast) {
    giveSpecials({Shield});
    tapHotButton(play, 0);
    // Takes the bar over from the running shield, under another name and for 100 s.
    hud().ProgressBar().StartProgressWithRoutine(100, nullptr, "Freeze");
    // About 25 of the 100 s are gone, which leaves 75 %. Had the shield still owned the bar, its
    // end would have hidden it or changed its value.
    play.run(25.05);  // The shield has run, fed the bar and ended.
    EXPECT_TRUE(isShowing("RunningSpecial"));
    EXPECT_NEAR(runningBar(), 75, 2);

    hud().ProgressBar().StopProgress("Freeze");
    play.run(1);
    EXPECT_FALSE(isShowing("RunningSpecial"));
}

TEST_F(HudTest, InSlowedTimeTheBarAndTheButtonsSlideSlowerToo) {
    giveSpecials({TimeSlow});
    tapHotButton(play, 0);
    const float slowed = engine::timeScale();
    ASSERT_LT(slowed, 0.5f);
    const auto distanceToGo = [](const engine::Ref<engine::SceneObject>& group,
                                 const engine::Ref<engine::SceneObject>& to) {
        return glm::distance(group->position(), to->position());
    };
    const auto bar = hud().ProgressBar().progressGroup;
    // Below half speed this is less than 0.375 s of game time, too short for either group to
    // arrive.
    play.run(0.75);
    EXPECT_GT(distanceToGo(bar, hud().hotSpecialsBottomPos), 10);
    EXPECT_GT(distanceToGo(hud().hotSpecialsGroup, hud().hotSpecialsTopPos), 10);
    // Dividing by the scale turns 0.75 s of game time into real seconds; at a scale of 0.25 that
    // is 3 s.
    play.run(0.75 / slowed);
    EXPECT_LT(distanceToGo(bar, hud().hotSpecialsBottomPos), 0.1f);
    EXPECT_LT(distanceToGo(hud().hotSpecialsGroup, hud().hotSpecialsTopPos), 0.1f);
}

TEST_F(HudTest, APauseHidesTheIntroAndHoldsItWhereItWas) {
    // Lets the intro that came with the battle finish, so that only the one started below is on
    // screen.
    play.run(3);
    const auto showsNumber = [] {
        return isShowing("LevelTextAnimated") && findElement("LevelTextAnimated")->get<engine::Label>()->enabled();
    };
    hud().StartTimeline(23);
    // The call to arms comes one second after the number, so the pause begins 0.2 s before it.
    play.run(0.8);
    EXPECT_EQ(textOf("LevelTextAnimated"), "<size=70%>Level<size=100%> 23");

    openPausePanel(play);
    play.run(5);
    EXPECT_FALSE(showsNumber());

    tap(play, "TopBar/PauseButton");
    EXPECT_TRUE(showsNumber());
    EXPECT_FALSE(isShowing("StartTextAnimated"));
    // 0.8 s before the pause and 0.5 s after it make 1.3 s, past the one second mark. Had the 5 s
    // of the pause counted, the text would have been there already on return.
    play.run(0.5);
    EXPECT_TRUE(isShowing("StartTextAnimated"));
    play.run(2);
    EXPECT_FALSE(showsNumber());
}

TEST_F(HudTest, EveryBattleCallsToArmsASecondAfterItsNumber) {
    play.run(3);
    for (const int level : {1, 2, 21}) {
        hud().StartTimeline(level);
        // Looking at 0.9 s and again at 1.1 s holds the call to within a tenth of a second of its
        // time.
        play.run(0.9);
        EXPECT_FALSE(isShowing("StartTextAnimated")) << level;
        play.run(0.2);
        EXPECT_TRUE(isShowing("StartTextAnimated")) << level;
        EXPECT_EQ(textOf("StartTextAnimated"), "Defend the tower!") << level;
        // The intro has to be over before the next level starts one, or its text would still be
        // showing.
        play.run(3);
    }
}

TEST_F(HudTest, ADefeatStopsRunningSpecialsDarkensAndLeavesNothingOverTheHub) {
    giveSpecials({Storm});
    tapHotButton(play, 0);
    ArkonScript::instance->SetLife(0);
    ArkonScript::instance->CheckDeath();
    // Read without playing a step: the defeat itself ends the special.
    EXPECT_FALSE(dynamic_cast<SpecialContinious&>(SpecialsLogic::At(Storm)).exist);

    play.runUntil([] { return hud().defeatUiCrest->active(); }, 10);
    EXPECT_FLOAT_EQ(hud().blackFrame->color().a, 0.7f);
    EXPECT_TRUE(hud().smokeEmberObject->active());

    play.runUntil([] { return TransitionMenuRK2::instance->create; }, 10);
    EXPECT_FALSE(hud().smokeEmberObject->active());
    for (const char* part : {"HudCanvas/TopBar", "HudCanvas/BlackFrame", "defeat/Crest"})
        EXPECT_FALSE(isShowing(part)) << part;
}

TEST_F(HudTest, NoticesStackSlideInAndLeaveEvenInAPause) {
    const MessagePlaneMain& centre = *MessagePlaneMain::instance;
    const auto screen = glm::vec2(engine::device().size());
    const auto rowOf = [&](const engine::Ref<MessagePlane>& notice) {
        return static_cast<int>(notice->Plane()->ScreenPosition().y / centre.heightPlane);  // From the top edge.
    };
    openPausePanel(play);

    // Notices fill the upper 70 % of the screen and then start again at the top. A screen 1000
    // high with planes of 150 has room for 4 rows, so the six notices added here land in rows 0,
    // 1, 2, 3, 0 and 1.
    const int rows = static_cast<int>(0.7f * screen.y / centre.heightPlane);
    for (int i = 0; i <= rows + 1; ++i) EXPECT_EQ(rowOf(MessagePlaneMain::AddNotification("Hello")), i % rows);
    const auto plane = centre.messages[0]->Plane();
    play.run(1);
    EXPECT_NEAR(plane->ScreenPosition().x, screen.x - 0.45f * centre.widthPlane, 1);

    // After 2.2 s in all, the notices have removed themselves although the game is paused, and row
    // 0 is free again.
    play.run(1.2);
    EXPECT_FALSE(plane);
    EXPECT_EQ(rowOf(MessagePlaneMain::AddNotification("Again")), 0);
}

TEST_F(HudTest, ARegisteredBarFollowsItsSourceAndIsRemovedWhole) {
    auto& source = engine::createObject("Source").add<SpecialContinious>();
    source.timeToExist = 10;
    source.lastTimeToExist = 5;
    const auto picture = hud().spriteBg.texture;
    MessagePlaneMain& centre = *MessagePlaneMain::instance;
    centre.progresses.push_back({source, ProgressPlane(picture, picture, picture, nullptr, 300)});

    MessagePlaneMain::UpdateProgressMain(source);
    const auto quads = centre.object().getAllInTree<GUIPlaneController>();
    ASSERT_EQ(quads.size(), 4);
    // 5 of 10 s are left, and the texture offset for half is 0.4, the fifth step of a tenth when
    // counting from 0.
    EXPECT_FLOAT_EQ(quads.back()->OffSet().y, 0.4f);

    MessagePlaneMain::RemoveProgress(source);
    // Destroyed objects leave the scene with the next step, so the children are counted only after
    // it.
    play.step();
    EXPECT_TRUE(centre.progresses.empty());
    EXPECT_TRUE(centre.object().children().empty());
}

TEST(ProgressPlaneTest, PicksTheFrameForAValue) {
    // A value above the maximum stays on the last of the ten frames, at 0.9. Nothing left, or a
    // maximum of 0, gives -1 instead of a frame.
    EXPECT_FLOAT_EQ(ProgressPlane::GetOffSet(12, 10, 10), 0.9f);
    EXPECT_EQ(ProgressPlane::GetOffSet(0, 10, 10), -1);
    EXPECT_EQ(ProgressPlane::GetOffSet(5, 0, 10), -1);
}

TEST_F(HudTest, EachComboOfAStreakShowsATextOfItsOwn) {
    // The first kill alone is no combo, so three kills make two texts.
    for (int kill = 0; kill < 3; ++kill) Level::instance->ComboMaker({0, 0, 300});
    play.step();
    const auto texts = engine::sceneRoot().getAllInTree<ComboNew>();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0]->tm->text, Localization::GetString("level", "doublekill"));
    EXPECT_EQ(texts[1]->tm->text, Localization::GetString("level", "triplekill"));
}

TEST_F(HudTest, AComboTextRisesFadesInItsSecondHalfAndGoes) {
    for (int kill = 0; kill < 2; ++kill) Level::instance->ComboMaker({0, 0, 300});
    const auto combo = engine::sceneRoot().getInTree<ComboNew>();
    ASSERT_TRUE(combo);
    const float life = combo->lifeTime;

    // Just before half its life, while the text must still be fully opaque. It started at a height
    // of 70 and has risen at a steady speed since.
    play.run(life * 0.45);
    EXPECT_EQ(combo->tm->text, Localization::GetString("level", "doublekill"));
    EXPECT_NEAR(combo->object().position().y, 70 + combo->speed * life * 0.45f, 1);
    EXPECT_EQ(combo->tm->material()->color.a, 1);
    // Now at 0.75 of its life, halfway through the fade: (1 - 0.75) / 0.5 = 0.5.
    play.run(life * 0.3);
    EXPECT_NEAR(combo->tm->material()->color.a, 0.5f, 0.15f);
    // At 1.05 of its life the text has destroyed itself, and the reference turns false.
    play.run(life * 0.3);
    EXPECT_FALSE(combo);
}

TEST_F(HudTest, AComboTextAtTheEdgeOfTheScreenStaysOverItsKill) {
    for (int kill = 0; kill < 2; ++kill) Level::instance->ComboMaker({0, 0, 480});
    const auto combo = engine::sceneRoot().getInTree<ComboNew>();
    ASSERT_TRUE(combo);
    // The shares add up, so the text is looked at after a tenth and after half of its life.
    for (const float share : {0.1f, 0.4f}) {
        play.run(combo->lifeTime * share);
        const glm::vec3 text = combo->tm->object().position();
        const glm::vec3 root = combo->object().position();
        EXPECT_NEAR(glm::distance(text, root), 0, 0.01) << share;
    }
}

TEST(FPSScriptTest, CountsRealFramesThroughSlowedTimeAndPauses) {
    // A frame of 1/32 s is exact in binary, so frame times add up without rounding and the count
    // comes out whole.
    Harness play({.frameRate = 32});
    auto& label = engine::createObject("Counter").add<engine::Label>();
    label.object().add<FPSScript>();
    // At scale 0 no game time passes at all, so a counter that relied on it would miss those
    // frames.
    for (const float scale : {0.0f, 0.5f}) {
        engine::setTimeScale(scale);
        play.run(0.3);
    }
    EXPECT_EQ(label.text, "FPS: 32");
}

}  // namespace
