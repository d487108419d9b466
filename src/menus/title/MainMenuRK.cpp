/*
 * Shows the title screen and leads from it to the hub, the options or the profiles. On a device
 * with no profile, Create makes one under a placeholder name, and AnimationsEnd later asks the
 * player for a real one. Play loads the profile's level and the enemies before it opens the hub.
 * The ways to other screens go through LeaveFor, which closes this screen inside the black-screen
 * switch.
 */
#include "menus/title/MainMenuRK.h"

#include <string_view>

#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "engine/canvas/InputField.h"
#include "gui/menus/Elements.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/options/OptionsMenuRK.h"
#include "progression/achievements/AchievmentMain.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/profiles/ProfileMenuRK.h"
#include "progression/results/StatsLogic.h"

namespace arkon {
namespace {

// Stands in until the player gives a name. Create compares the saved name with it, so both places
// must use this constant.
constexpr const char* kPlaceholderName = "playerName";

std::string Text(std::string_view key) {
    return Localization::GetString("MainMenu", key);
}

}  // namespace

void MainMenuRK::Create() {
    if (!BeginCreate()) return;
    // Must come before the name is read below, as a first start has no saved name yet.
    if (Prefs::Count() == 0) CreateFirstProfile();
    MusicRK::StopAllMusicExcept("mainTheme", 0);
    GUIMain::SetScreenSettings(GUIMain::Screens::MainMenu);

    const std::string playerName = Prefs::GetString("playerName");
    // The placeholder is never shown: the label stays blank until the profile has been named.
    SetText(*mainMenuCanvas, "ProfileLabel", playerName == kPlaceholderName ? "" : Text("profileLabel") + playerName);
    mainMenuCanvas->setActive(true);
    EndCreate();
}

void MainMenuRK::DestroyElements() {
    if (!create) return;
    mainMenuCanvas->setActive(false);
    EndDestroy();
}

void MainMenuRK::DoLocalize() {
    if (!BeginLocalize()) return;
    SetText(*mainMenuCanvas, "Play/Text", Text("playButton"));
    SetText(*mainMenuCanvas, "Settings/Text", Text("options"));
    SetText(*mainMenuCanvas, "Profiles/Text", Text("profiles"));
}

// Makes profile 0 the current and sole one, clearing leftovers before the defaults are written.
// The name question waits for AnimationsEnd, so `needToRename` carries the request there.
void MainMenuRK::CreateFirstProfile() {
    ProfileLogic::EraseLeftoversBeforeFirstProfile(0);
    Prefs::SetNum(0);
    Prefs::SetCount(1);
    Prefs::SetString("playerName", kPlaceholderName);
    ProfileLogic::WriteNewProfileDefaults();
    needToRename = true;
    MusicRK::SetEnable(true);
    SoundRK::SetEnable(true);
}

void MainMenuRK::AnimationsEnd() {
    MusicRK::PlayMusic("mainTheme");
    // Reads and clears the flag in one step, so the question is asked once for a new profile,
    // however often the animations end.
    if (!std::exchange(needToRename, false)) return;

    const std::string question = Localization::GetString("ProfileMenu", "yourName");
    YesNoWindow& window = *YesNoWindow::instance;
    // The window has just a yes button, so the question ends in AcceptName. The name entry is
    // added to the window after it is created.
    window.CreateYesOnly({*this, &MainMenuRK::AcceptName}, question);
    window.ShowNameEntry(question);
    window.SetYesText(Localization::GetCommonString("ok"));
}

// The typed name is read from the window's field at the moment of the tap, and saved once the
// renamed profile is selected.
void MainMenuRK::AcceptName(int /*idx*/) const {
    ProfileLogic::RenameProfile(YesNoWindow::instance->inputField->text());
    ProfileLogic::SelectProfile();
    Prefs::Save();
}

void MainMenuRK::Play() {
    // A profile is fresh when it is made, so there is nothing to reset here; by now it may have been played.
    if (Prefs::GetIntOr("beginPlay", 0) == 0) {
        engine::logInfo("Play->beginPlay...");
        Prefs::SetInt("beginPlay", 1);
    }
    Level& battle = *Level::instance;
    battle.gameMode = Level::GameMode::Story;
    // Brings in the profile's level, so it has to run before `levelNumber` is read below.
    battle.ProfileLoad();
    if (battle.levelNumber != 1) engine::logInfo("Play->playerLevel > 1 , idx = {}", battle.levelNumber);

    // Covers the wait while the enemies load; LeaveFor hides it again during the switch to the
    // hub.
    loadingCanvas->setActive(true);
    // The level number is copied into the callback, which runs when the enemies are loaded. The
    // stats for that level are set and the progress restored before the hub is opened, so the hub
    // is built on finished values.
    AllEnemies::instance->LoadingScreen(*this, [this, level = battle.levelNumber] {
        StatsLogic::SetSettingsForLevel(level);
        StatsLogic::instance->RestoreProgressLevel();
        LeaveFor([] { TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame); });
    });
}

void MainMenuRK::Options(int /*idx*/) {
    LeaveFor([] { OptionsMenuRK::instance->Create(); });
}

void MainMenuRK::ProfileButton(int /*idx*/) {
    LeaveFor([] { ProfileMenuRK::instance->Create(); });
}

// This screen and the loading canvas go first, so the next one never opens over them. For the
// options and profiles the loading canvas is normally hidden already, and hiding it again changes
// nothing.
void MainMenuRK::LeaveFor(std::function<void()> openScreen) {
    BlackScreen::SwitchScreens([this, openScreen = std::move(openScreen)] {
        DestroyElements();
        loadingCanvas->setActive(false);
        openScreen();
    });
}

void MainMenuRK::Achieve(int /*idx*/) const {
    AchievmentMain::ShowAchievementsUI();
}

void MainMenuRK::Leader(int /*idx*/) const {
    AchievmentMain::ShowLeaderBoard();
}

void MainMenuRK::New(int /*idx*/) const {
    ProfileMenuRK::NewGame();
}

// Takes the button by its centre. For one at x 200, 100 wide and 40 high, the left text starts at
// 200 - 50 + 13 = 163, is 86.95 wide and 8 high.
engine::Rect MainMenuRK::ButtonTextPos(engine::Rect butRect, bool left, bool up) {
    // Shares of the button.
    constexpr float perH = 0.2f;
    constexpr float perDifH = 0.2f;
    constexpr float kIndent = 0.13f;
    constexpr float kWidth = 0.8695f;

    const auto [x, y, w, h] = butRect;
    return {x - w / 2 + (left ? kIndent * w : 1), y + (up ? perDifH - perH : -perDifH) * h, kWidth * w, perH * h};
}

// Lays out a grid in steps of the rectangle's own size. From x 10, y 20, 200 wide and 90 high,
// `xDif` 2 and `yDif` 1 give x 30, y 49.7, the same width and a height of 29.7. Rows 0 to 2 fill
// 99% of the height.
engine::Rect MainMenuRK::GetInfoRect(engine::Rect rect, int xDif, int yDif) {
    // Shares of the rectangle.
    constexpr float kColumnStep = 0.05f;
    constexpr float kRowHeight = 0.33f;

    const auto [x, y, w, h] = rect;
    return {x + w * static_cast<float>(xDif) * kColumnStep, y + h * static_cast<float>(yDif) * kRowHeight, w,
            kRowHeight * h};
}

// Shifts by half a width before the grid step: 200 wide, x moves by +100 with `left` and by -100
// without. `rect` is a copy, so the caller's rectangle is unchanged.
engine::Rect MainMenuRK::GetInfoRect(engine::Rect rect, int xDif, int yDif, bool left) {
    rect.x += (left ? rect.width : -rect.width) / 2;
    return GetInfoRect(rect, xDif, yDif);
}

}  // namespace arkon
