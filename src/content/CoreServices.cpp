#include "content/CoreServices.h"

#include "core/app/GUIMain.h"
#include "core/device/TextureSelector.h"
#include "core/save/Profile.h"
#include "core/settings/Settings.h"
#include "core/timing/ThreadAnimationMain.h"

namespace arkon::content {

void buildCoreServices(engine::SceneObject& root) {
    engine::SceneObject& core = root.addChild("Core");
    core.add<GUIMain>();
    core.add<Settings>();
    core.add<Profile>();
    core.add<ThreadAnimationMain>();

    core.add<TextureSelector>();
}

void configure(engine::SceneObject& root, setSettingsInterFace& configurable) {
    root.getInTree<Settings>()->setSettingsObjects.emplace_back(configurable);
}

bool onPhone() {
    return TextureSelector::HasPhoneScreen();
}

}  // namespace arkon::content
