/*
 * Adds the app-wide components to a scene under two child objects, and gives the builders access
 * to the settings list and the device class.
 */
#include "content/CoreServices.h"

#include "core/app/GUIMain.h"
#include "core/app/PlatformServices.h"
#include "core/device/TextureSelector.h"
#include "core/save/Profile.h"
#include "core/settings/Settings.h"
#include "core/timing/ThreadAnimationMain.h"
#include "engine/canvas/text/Font.h"
#include "engine/resources/Resources.h"

namespace arkon::content {

void buildCoreServices(engine::SceneObject& root) {
    engine::SceneObject& core = root.addChild("Core");
    core.add<GUIMain>();
    core.add<Settings>();
    core.add<Profile>();
    core.add<ThreadAnimationMain>();

    auto& selector = core.add<TextureSelector>();
    // One loaded font serves both languages.
    selector.fontEnglish = selector.fontRussian = engine::load<engine::Font>(engine::Font::kBold);

    engine::SceneObject& platform = root.addChild("PlatformServices");
    platform.add<gc>();
    platform.add<InfoCenter>();
    platform.add<SharedData>();
}

void configure(engine::SceneObject& root, setSettingsInterFace& configurable) {
    // Dereferences the Settings found under `root`, so buildCoreServices must have run on that
    // root first.
    root.getInTree<Settings>()->setSettingsObjects.emplace_back(configurable);
}

bool onPhone() {
    return TextureSelector::HasPhoneScreen();
}

}  // namespace arkon::content
