/*
 * Puts a copy of the player's tower on the hub's stage, sized, lifted and framed for its upgrade
 * levels and the device. CreateArkonModel picks the model through towerLayout, then Place sets its
 * height and Frame aims the orthographic camera. The copy is held in arkonModelObject until
 * RemoveArkonFromScene, and the glow and the marker's screen position are taken from it.
 */
#include "menus/hub/TowerDisplay.h"

#include "battle/level/Level.h"
#include "battle/world/ArkonModelLoad.h"
#include "core/Layers.h"
#include "core/device/TextureSelector.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "menus/hub/TowerLayout.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {
namespace {

constexpr float kPhoneSpotlight = 60;
constexpr float kTabletSpotlight = 30;
constexpr float kTabletStageY = -700;
constexpr float kTabletStageZ = 2000;
constexpr float kCameraDistance = 2000;
constexpr glm::vec3 kFaceTheCamera{0, -90, 0};  ///< The models are made for the battle camera, which looks along +x.

constexpr std::string_view kMarker = "SourceCenter";

float ModelScale() {
    // Frame multiplies the view's height by the same factor, so changing a scale leaves the
    // tower's share of the screen as the Framing values set it.
    return TextureSelector::IsPhone() ? TowerDisplay::kPhoneModelScale : TowerDisplay::kTabletModelScale;
}

}  // namespace

void TowerDisplay::onCreate() {
    // Kept because ActivateArkonScene scales from this value; scaling the current one would shrink
    // the stage further at each opening.
    stageScale = arkonScene->localScale();
}

void TowerDisplay::ActivateArkonScene(bool value) {
    arkonScene->setActive(value);
    const bool isPhone = TextureSelector::IsPhone();
    spotLight->intensity = isPhone ? kPhoneSpotlight : kTabletSpotlight;
    if (isPhone) return;
    const glm::vec2 screen = engine::device().size();
    arkonScene->setLocalPosition({arkonScene->localPosition().x, kTabletStageY, kTabletStageZ});
    // A 2048 by 1536 screen gives 0.75, so the stage stands at three quarters of its built size.
    // Phones have returned above and keep the scene's own placement.
    arkonScene->setLocalScale(stageScale * (screen.y / screen.x));
}

void TowerDisplay::CreateArkonModel() {
    const int lifeLevel = Level::instance->arkonMaxLife->level;
    const int number = towerLayout::ModelNumber(lifeLevel, Level::instance->arkonPower->level);
    engine::SceneObject& model = engine::instantiate(*ArkonModelLoad::TowerTemplate(number));
    // Only the copy: the battle makes its tower from the same template.
    model.setLayerOfTree(layers::kUI);
    model.setLocalScale(ModelScale());
    model.rotate(kFaceTheCamera);
    model.setParent(arkonStagePosition);
    // Place and Frame follow this, as Place works on the stored copy. An older copy has to be
    // removed beforehand, or it stays on the stage with nothing here pointing to it.
    arkonModelObject = model.get<ArkonModelLoad>();
    arkonModelObject->LoadTexture();
    engine::resources().unloadUnused();

    Place(lifeLevel);
    Frame(number);
}

void TowerDisplay::Place(int lifeLevel) {
    engine::SceneObject& model = arkonModelObject->object();
    const float lift = towerLayout::ModelLift(lifeLevel, TextureSelector::IsPhone());
    model.setPosition(arkonStagePosition->position() + engine::kUp * lift);
    // The move adds to where the marker already is, so Place should run once for each new copy.
    model.child(kMarker).move(engine::kUp * towerLayout::MarkerLift(lifeLevel, towerLayout::CurrentScreenShape()));
    stand->setPosition(model.position());
}

void TowerDisplay::Frame(int modelNumber) {
    // Model 1 gives 0, model 5 gives 0.5 and model 9 gives 1.
    const float growth = engine::inverseLerp(1, towerLayout::kModels, static_cast<float>(modelNumber));
    const float halfHeight = engine::lerp(smallest.halfHeight, tallest.halfHeight, growth) * ModelScale();
    const float footing = engine::lerp(smallest.footing, tallest.footing, growth);
    engine::SceneObject& eye = camera->object();
    camera->orthographicSize = halfHeight;
    // Footing 0.25 raises the eye by half of halfHeight, which puts the stage point a quarter of
    // the way up the screen; 0.5 would centre it. The distance back doesn't alter the size in an
    // orthographic view.
    eye.setPosition(arkonStagePosition->position() + eye.up() * halfHeight * (1 - 2 * footing) -
                    eye.forward() * kCameraDistance);
}

void TowerDisplay::RemoveArkonFromScene() {
    if (!arkonModelObject) return;
    engine::SceneObject& model = arkonModelObject->object();
    model.setActive(false);
    model.destroy();
    // Cleared so that SetGlowing and a second removal do nothing until a new model is created.
    arkonModelObject = nullptr;
}

void TowerDisplay::SetGlowing(bool glowing) {
    if (!arkonModelObject) return;
    arkonModelObject->glowEffect->setEnabled(glowing);
    arkonModelObject->lightningSourcePSgroup->setActive(glowing);
}

glm::vec2 TowerDisplay::MarkerOnScreen() const {
    // Needs a model, and is right only after Place has raised the marker and Frame has set the
    // camera.
    return camera->worldToScreen(arkonModelObject->object().child(kMarker).position());
}

}  // namespace arkon
