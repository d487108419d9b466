/*
 * Stages the in-battle screen for a set of gallery pictures: each scene drives the harness up to
 * one moment, and the table at the end registers it under a name in the gallery's list. Several
 * scenes build on fight(), which leaves a battle running with specials in different states, while
 * the intro and the victory start battles of their own. inRussian wraps a scene without changing
 * it, so no scene here needs to know its language.
 */
#include "battle/tower/ArkonScript.h"
#include "core/localization/Localization.h"
#include "gallery/Still.h"
#include "progression/upgrades/Upgrade.h"
#include "specials/hud/LevelUIController.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Shopping.h"
#include "support/Specials.h"

namespace {

using namespace arkon;
using gallery::On;
using harness::Harness;
using enum SpecialsLogic::Index;

void startInRussian(Harness& play) {
    harness::finishBoot(play);
    Localization::SetLanguage(Localization::Languages::Russian);
    // Follows SetLanguage, so that the level takes its texts from the language just set and not
    // from the one it booted with.
    Level::instance->DoLocalize();
}

// Marks the special as not running and puts its timer at `share` of the full cool-down. fight()
// calls this after giveSpecials, so that these values are the last ones written.
void coolDown(int index, float share) {
    Special& special = SpecialsLogic::At(index);
    special.activeSpecial = false;
    special.time = special.coolDown * share;
}

/// Some way into a battle, with specials that are ready, cooling down and locked.
void fight(Harness& play) {
    harness::startBattle(play, {.level = 2});
    harness::fightUntil(play, [] { return Level::instance->killsCount >= 5; });
    harness::giveSpecials({Storm, Freeze, AirStrike, Shield, Mines}, 2);
    coolDown(AirStrike, 0.55f);
    coolDown(Shield, 0.2f);
    ArkonScript::instance->SetLife(140);
    play.step(2);
}

void showNoticesAndCombos(Harness& play) {
    fight(play);
    for (const int index : {ElectroSputnik, ToxicBomb}) SpecialsLogic::At(index).NullCoolDown();
    // And a research that ends while the battle goes on.
    harness::setMoney(100000);
    Upgrade& research = harness::upgrade("upgradeFreeze");
    research.BuyThis(BuyAble::Moneta::Score);
    // Moves the calendar one second past the end of the research, so that it counts as finished
    // when the game next runs, without playing through that time.
    play.shiftCalendar(research.ResearchTime() + std::chrono::seconds(1));
    play.run(0.1);
    // Closes any streak left over from the kills in fight(), so that the ten calls below start a
    // count of their own.
    Level::instance->EndStreak();
    // Ten kills in one frame, spread along a diagonal: kill 0 lies at {120, 0, 440} and kill 9 at
    // {-240, 0, -190}.
    for (int kill = 0; kill < 10; ++kill) Level::instance->ComboMaker({kill * -40 + 120, 0, 440 - kill * 70});
    play.run(0.5);
}

void showRunningSpecial(Harness& play) {
    fight(play);
    harness::tapHotButton(play, 0);
    play.run(2.5);
}

void showFrost(Harness& play) {
    fight(play);
    LevelUIController::instance->ShowFrozenFrame(false);
}

void showIntro(Harness& play) {
    harness::startBattle(play, {.level = 12});
    LevelUIController::instance->StartTimeline(12);
    play.run(1.6);
}

void showPanel(Harness& play) {
    fight(play);
    harness::openPausePanel(play);
}

void showReplayQuestion(Harness& play) {
    showPanel(play);
    harness::tap(play, "HudCanvas/ReplayButton");
    play.run(0.5);
}

void showVictory(Harness& play) {
    harness::startBattle(play);
    // Waits for the crest itself, not for a fixed time, so the 1.2 seconds that follow are counted
    // from its appearance however long the battle took.
    harness::fightUntil(play, [] { return LevelUIController::instance->victoryUiCrest->active(); });
    play.run(1.2);
}

void showDefeat(Harness& play) {
    fight(play);
    ArkonScript::instance->SetLife(0);
    // Checked by hand right after the life is set to zero, so that the defeat begins here and need
    // not wait for a hit on the tower.
    ArkonScript::instance->CheckDeath();
    play.runUntil([] { return LevelUIController::instance->defeatUiCrest->active(); });
    play.run(1.2);
}

// Takes the scene as a template argument, so that inRussian<showIntro> is itself a plain function
// that a Still can hold. The language is set before Show starts its battle.
template <void (*Show)(Harness&)>
void inRussian(Harness& play) {
    startInRussian(play);
    Show(play);
}

const gallery::Topic kTopic{
    {"hud-intro", showIntro, On::Both, true},
    {"hud-intro-russian", inRussian<showIntro>, On::Both, true},
    {"hud-notices", showNoticesAndCombos, On::Both, true},
    {"hud-notices-russian", inRussian<showNoticesAndCombos>, On::Both, true},
    {"hud-running-special", showRunningSpecial, On::Both, true},
    {"hud-frost", showFrost, On::Both, true},
    {"hud-pause", showPanel, On::Both, true},
    {"hud-pause-russian", inRussian<showPanel>, On::Both, true},
    {"hud-replay-russian", inRussian<showReplayQuestion>, On::Both, true},
    {"hud-victory", showVictory, On::Both, true},
    {"hud-victory-russian", inRussian<showVictory>, On::Both, true},
    {"hud-defeat", showDefeat, On::Both, true},
    {"hud-defeat-russian", inRussian<showDefeat>, On::Both, true},
};

}  // namespace
