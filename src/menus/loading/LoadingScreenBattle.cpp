/*
 * Runs a battle's load behind the loading screen: the level is disabled while it is generated,
 * then held by a long pause, and LoadComplete starts the battle once the bar reports that it is
 * full.
 */
#include "battle/level/Level.h"
#include "core/settings/XMLTest.h"
#include "menus/loading/LoadingScreenRK.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {

constexpr float kUntilTheBarIsFull = 1000000;  ///< Seconds of pause.

void LoadingScreenRK::Do() {
    Enabling();
    Load();
}

void LoadingScreenRK::Enabling() {
    DestroyElements();  // The boot's load may not have closed yet.
    Level::instance->setEnabled(false);
    Create();
    // Subscribed after DestroyElements, which clears the listeners.
    OnLoadComplete.subscribe(*this, [this] { LoadComplete(); });
    UpdateLoad(0);
}

void LoadingScreenRK::Load() {
    Level::instance->NextLevelGenerate();
}

void LoadingScreenRK::EndOfLoad() {
    Level::instance->SetPause(kUntilTheBarIsFull);
}

void LoadingScreenRK::LoadComplete() {
    Level& level = *Level::instance;
    level.setEnabled(true);
    // Lifts the pause from EndOfLoad before the short one from the settings is set.
    level.SetUnPause();
    level.SetPause(XMLTest::GetFloat("level", "PreStartPause"));
    DestroyElements();
    level.SpawnArkonAnimation();
    LevelUIController::instance->SetVisible(true);
    level.StartLevel();
}

}  // namespace arkon
