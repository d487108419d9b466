/*
 * Fills the end-of-level statistics screen and leads from it to the next one. Create(bool) copies
 * the outcome from the level, has RecordVictory format the bonuses and score after a win, and then
 * lets Create() fill the canvas and show it. The button handlers leave through BlackScreen, whose
 * callback takes this screen down before another is created. DestroyElements also cancels the
 * timed calls hosted here, which include the count steps of the text lines.
 */
#include "gui/stats/StatsMenuRK.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/audio/MusicRK.h"
#include "engine/platform/NumberText.h"
#include "gui/menus/Elements.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/title/MainMenuRK.h"
#include "progression/results/StatsLogic.h"

namespace arkon {

using engine::formatFloat;

void StatsMenuRK::Create(bool win) {
    result = win;
    replay = Level::instance->replayLevel;
    // Comes before Create(), so that the texts are ready when the screen is built.
    if (win) RecordVictory();
    Create();
}

void StatsMenuRK::RecordVictory() {
    const Level& level = *Level::instance;
    // A negative bonus counts as 0, so neither bonus can lower the score.
    const float flawless = std::max(StatsLogic::FlawlessBonus(level.levelNumber, level.difficulty, false), 0.0f);
    const float accuracy = std::max(StatsLogic::AccuracyBonus(level.levelNumber, level.difficulty, false), 0.0f);

    flawlessBonus = "$" + formatFloat(flawless);
    // Without a shot the result is 0, which avoids a division by zero. The cast keeps the
    // fraction: 3 hits of 4 shots give 75, where whole numbers would give 0.
    percentageHits =
        fmt::format("{}%", level.shots < 1 ? 0 : engine::toInt(static_cast<float>(level.hits) / level.shots * 100));
    if (accuracy > 0) percentageHits += " +$" + formatFloat(accuracy);
    // A level score of 1000 with bonuses of 200 and 50 makes 1250.
    currentScore = "$" + formatFloat(level.currentLevelScore + flawless + accuracy);
    runAways = level.runAways;
}

void StatsMenuRK::Create() {
    if (!BeginCreate()) return;
    const Level& level = *Level::instance;
    topName = fmt::format("{} {} {}", Localization::GetCommonString("level"), level.levelNumber,
                          Localization::GetCommonString("completed"));
    // Counts the kinds of streak that occurred, not the streaks: counts of 3, 0 and 1 give 2.
    if (result)
        comboCount = static_cast<int>(
            std::ranges::count_if(level.comboCounts, [](const auto& kind) { return kind.second > 0; }));
    // Already true here only after a win with no kills to list.
    loaded = result && listKills.empty();

    SetText(*statsCanvas, "Heading", topName);
    statsCanvas->setActive(true);
    EndCreate();
}

void StatsMenuRK::DestroyElements() {
    if (!create) return;
    // Runs before the canvas is hidden, so no pending step goes on working on a closed screen.
    UIAnimation::StopAllCalls(*this);
    if (MusicRK::Enable() && musicSource) musicSource->Destroy();
    statsCanvas->setActive(false);
    EndDestroy();
}

void StatsMenuRK::DoLocalize() {
    if (!BeginLocalize()) return;
    SetText(*statsCanvas, "MainMenuButton", Localization::GetString("StatsMenu", "mainMenu"));
    SetText(*statsCanvas, "RestartButton", Localization::GetString("StatsMenu", "restart"));
    SetText(*statsCanvas, "NextButton", Localization::GetCommonString("next"));
}

void StatsMenuRK::LoadFlawless() {
    // Russian has its own title templates, named with "Ru" at the end; every other language shares
    // the plain ones.
    const std::string suffix = Localization::GetLanguage() == Localization::Languages::Russian ? "Ru" : "";
    flawlessTitle = engine::templates().load("Characters/FlawlessVictory" + suffix);
    victoryTitle = engine::templates().load("Characters/Victory" + suffix);
}

std::string StatsMenuRK::GetKillInfo(const std::string& n, int c, float p) {
    // `p` is the price of one and `c` the number: 50 and 3 give "50 x 3 = 150" after the name,
    // without a currency sign.
    return fmt::format("{} {} x {} = {}", n, formatFloat(p), c, formatFloat(p * c));
}

std::string StatsMenuRK::GetRunAway(const std::string& n, int c) {
    return fmt::format("-{} x {}", n, c);
}

void StatsMenuRK::Next(int /*idx*/) {
    // In any mode but Story the button does nothing, and progress is left alone.
    if (Level::instance->gameMode != Level::GameMode::Story) return;
    StatsLogic::instance->RestoreProgressLevel();
    BlackScreen::SwitchScreens([this] {
        DestroyElements();
        TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
    });
}

void StatsMenuRK::MainMenu(int /*idx*/) {
    StatsLogic::instance->RestoreProgressLevel();
    // The callback captures this menu, which must still exist when the switch runs it.
    BlackScreen::SwitchScreens([this] {
        DestroyElements();
        MainMenuRK::instance->Create();
    });
}

void StatsMenuRK::Restart(int /*idx*/) {
    BlackScreen::SwitchScreens([this] { DestroyElements(); });
}

}  // namespace arkon
