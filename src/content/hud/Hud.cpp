/*
 * Assembles the battle's HUD on one canvas and fills the controller's references to its parts. The
 * canvas has to exist first, as the other pieces add to it, and their order is the drawing order:
 * overlays lie lowest, the outcome banners on top. The combo texts go to the level and the notices
 * to an object of their own.
 */
#include "content/hud/Hud.h"

#include "battle/level/Level.h"
#include "content/effects/Field.h"
#include "content/hud/HudParts.h"
#include "content/world/Battlefield.h"
#include "core/localization/LocalizedLabel.h"
#include "engine/platform/Device.h"
#include "specials/hud/IphoneAction.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/MessagePlaneMain.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon::content {

using engine::SceneObject;

namespace {

void addOverlays(LevelUIController& hud) {
    hud.frozenFrame = addImage(*hud.levelUICanvas, "SpecialsScreenVfx", stretched(), "Hud/frost");
    // Stays active but fully transparent, so showing it is a matter of raising the alpha.
    hud.frozenFrame->setAlpha(0);

    hud.smokeEmberObject = hud.object().addChild("SmokeEmber", kTowerPlace);
    addEmbers(*hud.smokeEmberObject);
    hud.smokeEmberObject->setActive(false);
}

void addNoticeCentre(SceneObject& root) {
    // Turns canvas units into pixels: a screen twice as high as the canvas gives 1080 by 232.
    const glm::vec2 size = glm::vec2(540, 116) * (static_cast<float>(engine::device().height) / engine::kCanvasHeight);
    auto& notices = root.addChild("Notices").add<MessagePlaneMain>();
    notices.background = uiSprite("Hud/notice").texture;
    notices.widthPlane = size.x;
    notices.heightPlane = size.y;
}

}  // namespace

engine::Label& localize(engine::Label& label, std::string attribute) {
    label.object().add<LocalizedLabel>("UIControl", std::move(attribute));
    return label;
}

void buildHud(SceneObject& root) {
    SceneObject& object = root.addChild("Hud");
    auto& hud = object.add<LevelUIController>();
    auto& menu = object.add<SpecialsMenu3d>();
    object.add<IphoneAction>();
    hud.setEnabled(false);
    menu.setEnabled(false);

    // Dereferenced at once, so the level has to be in the tree already.
    Level& level = *root.getInTree<Level>();
    hud.levelUICanvas = addCanvas(object, "HudCanvas", order::kHud);
    addOverlays(hud);
    addIntroBanners(hud);
    addPausePanel(hud, menu);
    addTopBar(hud);
    addOutcomeBanners(hud, level);

    giveComboTexts(level);
    addNoticeCentre(root);
}

}  // namespace arkon::content
