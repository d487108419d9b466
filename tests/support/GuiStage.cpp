/*
 * Builds the game's shared interface objects in code, then starts the services that menus rely on.
 */
#include "support/GuiStage.h"

#include "battle/effects/CommonResources.h"
#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/gui/Loading.h"
#include "content/gui/Quads.h"
#include "content/gui/YesNo.h"
#include "content/ui/Theme.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "engine/platform/Device.h"
#include "gui/quads/UICamera.h"

namespace harness {

using namespace arkon;

void setUpGui() {
    engine::SceneObject& root = engine::createObject("Gui");
    // The root stays inactive while it is filled, so no part is active before the others and the
    // sound clips are in place.
    root.setActive(false);
    content::buildCoreServices(root);
    content::buildUICamera(root);
    content::buildLoadingScreen(root);
    content::buildYesNoWindow(root);
    // Position matters in this list: ButtonDown is at index 4 and ButtonUp at 5.
    root.add<CommonResources>().effectsAudioClips = content::sounds("Ui", {"", "", "", "", "ButtonDown", "ButtonUp"});
    root.setActive(true);

    UICamera::Load();
    Localization::SetLanguage(Localization::Languages::English);
    TextureSelector::Initiate();
    SoundRK::SetEnable(true);
}

TexturePtr picture(std::string_view path) {
    return content::uiSprite(path).texture;
}

// On a screen 1000 high, 100 from the top becomes 900 from the bottom.
glm::vec2 fromTop(float x, float y) {
    return {x, engine::device().height - y};
}

}  // namespace harness
