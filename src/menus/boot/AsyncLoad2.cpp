/*
 * Starts loading the game scene, forbids it to take over, and feeds its progress to the loading
 * screen each frame. When the bar is full, the screen's OnLoadComplete calls LoadComplete, which
 * lifts the ban and lets the waiting routine finish.
 */
#include "menus/boot/AsyncLoad2.h"

#include "core/device/TextureSelector.h"
#include "core/settings/Documents.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneLoader.h"
#include "menus/loading/LoadingScreenRK.h"

namespace arkon {
namespace {

using engine::Orientation;

constexpr int kGameScene = 1;
constexpr float kAsGoodAsLoaded = 0.75f;  ///< A load that is held back never reports 1.
constexpr float kAndroidScaleBack = 1.1f;

}  // namespace

void AsyncLoad2::onStart() {
    if (!CheckDocuments()) {
        engine::requestQuit(1);
        return;
    }
    // This must come before OpenLoadingScreen, which passes scaleBack on to the screen.
    if (engine::Device& device = engine::device(); device.platform == engine::Platform::Android) {
        device.screenOrientation =
            device.held == Orientation::LandscapeRight ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
        scaleBack = kAndroidScaleBack;
    }
    TextureSelector::Initiate();
    OpenLoadingScreen();
    isLoading = true;
    startRoutine(LoadGameScene());
}

void AsyncLoad2::onUpdate() {
    if (!isLoading) return;
    const float progress = engine::sceneLoader().progress();
    // Progress of 0.5 is shown as it is, while 0.8 sends the bar to 1. Without this jump the bar
    // would never fill, and the held scene would wait for it forever.
    LoadingScreenRK::instance->RunToValue(progress > kAsGoodAsLoaded ? 1 : progress);
}

void AsyncLoad2::LoadComplete() {
    engine::sceneLoader().allowActivation(true);
}

void AsyncLoad2::OpenLoadingScreen() {
    LoadingScreenRK& screen = *LoadingScreenRK::instance;
    screen.LoadResources();
    // Subscribed before Create, so that the event cannot fire unheard.
    screen.OnLoadComplete.subscribe(*this, [this] { LoadComplete(); });
    screen.SetAndroidScaleBackLoaderScene(scaleBack);
    screen.Create();
    screen.loadingType = LoadingScreenRK::LoadingType::firstHalf;
}

engine::Routine AsyncLoad2::LoadGameScene() {
    engine::SceneLoader& loader = engine::sceneLoader();
    loader.load(kGameScene);
    engine::logInfo("async acces = {}", loader.activationAllowed() ? "True" : "False");
    loader.allowActivation(false);
    while (!loader.isDone()) co_await engine::endOfFrame();

    LoadingScreenRK::instance->UnLoadResources();
    engine::logInfo("Loading complete");
    isLoading = false;
}

}  // namespace arkon
