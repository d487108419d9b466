/*
 * Opens a battle: holds the game while it loads, then switches on music, tower, touches and HUD
 * and brings the camera in. StartLevel picks the camera move by projection, a zoom for an
 * orthographic camera and a dolly otherwise. Both finish by allowing touches through a delayed
 * call bound to the level.
 */
#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "battle/world/ArkonModelLoad.h"
#include "battle/world/CameraRotate.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "menus/loading/LoadingScreenRK.h"
#include "specials/hud/LevelUIController.h"

// The start of a battle.
namespace arkon {
namespace {

constexpr float kLoadingPause = 100000;  ///< Seconds: longer than any load.
constexpr float kMusicDelay = 0.5f;      ///< Seconds of real time.
constexpr float kMusicVolume = 0.6f;

constexpr float kZoomFrom = 1.25f;  ///< Times the camera's usual size.

constexpr float kDollyDistance = 200;
constexpr float kDollySlowing = 0.2f;
constexpr float kDollySeconds = 3;
constexpr float kDollyTouchDelay = 2;

void allowTouches() {
    // If the game was paused during the camera move, touches stay as they are.
    if (!GUIMain::IsPause()) TouchManager::instance->setEnabled(true);
}

}  // namespace

void Level::Load() {
    SetPause(kLoadingPause);
    LoadingScreenRK::instance->Do();
}

void Level::SpawnArkonAnimation() {
    const auto model = arkon->viewArkon->get<ArkonModelLoad>();
    // CreateArkonModel sets this only when it has replaced the model; a tower that stayed just
    // spins.
    if (needArkonSpawnAnimation) {
        model->Spawn();
    } else {
        model->Spin();
    }
}

void Level::StartLevel() {
    engine::setTweensUnscaledByDefault(false);  // A menu may have left it on.
    MusicRK::StopAllMusic();
    UIAnimation::DoRealDelayCall(*this, [] { MusicRK::PlayMusic("gameBackground", kMusicVolume); }, kMusicDelay);
    arkon->setEnabled(true);
    TouchManager::instance->setEnabled(true);
    CameraRotate::CameraResetPosition();
    if (loadingCanvas) loadingCanvas->setActive(false);
    LevelUIController::instance->StartTimeline(levelNumber + DifficultyLevelAdd());
    if (engine::Camera::main()->orthographic) {
        ZoomIn();
    } else {
        DollyIn();
    }
    arkon->TurnOnArkon();
}

void Level::ZoomIn() {
    const float size = CameraRotate::GetOrthoSize();
    const float seconds = CameraRotate::instance->zoomSpeedAtStartLevel;
    engine::Curve curve{{0, size * kZoomFrom}, {seconds, size}};
    // The middle key takes the value that the plain curve reaches at 70% of the time. Over 2
    // seconds, the size due at 1.4 is already shown at 1.
    curve.addKey(0.5f * seconds, curve.evaluate(0.7f * seconds));  // Quick at first, gentle at the end.

    const auto show = [](float shown) { engine::Camera::main()->orthographicSize = shown; };
    const auto step = [show, curve, elapsed = 0.0f]() mutable {
        // Shown before the time is added, so the first frame has the full starting size: 125 for a
        // usual size of 100.
        show(curve.evaluate(elapsed));
        elapsed += engine::frameTime();
    };
    const auto end = [show, size] {
        // Frames rarely land exactly on the end, so the usual size is set outright.
        show(size);
        allowTouches();
    };
    UIAnimation::NewUpdate(*this, {}, end, step, seconds);
}

void Level::DollyIn() {
    // The camera finds its own way back, slowly.
    engine::Camera::main()->object().moveLocal({0, 0, -kDollyDistance});
    CameraRotate::instance->speedCamera *= kDollySlowing;
    // Dividing undoes the factor without storing the old speed, so a change made meanwhile is kept
    // in proportion: 10 drops to 2 and returns to 10. Touches come back a second earlier.
    UIAnimation::DoCall(*this, [] { CameraRotate::instance->speedCamera /= kDollySlowing; }, kDollySeconds);
    UIAnimation::DoCall(*this, allowTouches, kDollyTouchDelay);
}

}  // namespace arkon
