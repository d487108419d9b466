/*
 * Builds one loading screen for two scenes, which differ in the starting percentage and in whether
 * the canvas is showing. The boot scene also gets its loader, while the game scene's canvas starts
 * hidden.
 */
#include "content/gui/Loading.h"

#include "content/ui/Widgets.h"
#include "menus/boot/AsyncLoad2.h"
#include "menus/loading/LoadingScreenRK.h"

namespace arkon::content {
namespace {

using engine::SceneObject;

constexpr float kSecondsToFill = 1.5f;

/// Answers the canvas.
SceneObject& addLoadingScreen(SceneObject& root, int startPercent) {
    auto& screen = root.addChild("LoadingScreen").add<LoadingScreenRK>();
    screen.secsToFullLoad = kSecondsToFill;
    screen.setEnabled(false);

    SceneObject& canvas = addCanvas(screen.object(), "LoadingCanvas", order::kLoading);
    addBackdrop(canvas, "Backdrop", "Backdrops/title");
    addIcon(canvas, "Logo", at(Anchor::Top, {0, -30}, {1024, 320}), "Backdrops/logo");

    screen.loadingBar = addBar(canvas, "LoadingBar", at(Anchor::Bottom, {0, 70}, {1200, 76}), BarColor::Energy);
    // Bar and label are both set from startPercent, so that they agree before anything updates
    // them.
    screen.loadingBar->setValue(startPercent);
    screen.percentText = addLabel(screen.loadingBar->object(), "PercentText", stretched(), TextLook::Number,
                                  std::to_string(startPercent) + "%");
    return canvas;
}

}  // namespace

void buildBootScene(SceneObject& root) {
    addLoadingScreen(root, 0);
    root.addChild("BootLoader").add<AsyncLoad2>();
}

void buildLoadingScreen(SceneObject& root) {
    // Only the canvas is made inactive; the "LoadingScreen" object above it, which holds the
    // component, is not touched.
    addLoadingScreen(root, 50).setActive(false);  // It takes up where the boot scene's bar stops.
}

}  // namespace arkon::content
