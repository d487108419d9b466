#include "content/hub/TowerStage.h"

#include "content/CoreServices.h"
#include "content/effects/Layers.h"
#include "content/ui/Theme.h"
#include "core/Layers.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "menus/hub/TowerDisplay.h"

namespace arkon::content {

using namespace engine;

namespace {

/// Far to the side of what the screen elements' camera sees.
constexpr glm::vec3 kStagePlace{-10000, -700, 2000};
constexpr float kCameraPitch = 13;
constexpr float kCameraDepth = order::kBackdrop + 1;

/// Makes the stage, which is modelled in the tower's own units, as large as the tower is shown.
float stageScale() {
    // On a tablet the display multiplies this by the screen's height over its width.
    const glm::vec2 screen = device().size();
    return onPhone() ? TowerDisplay::kPhoneModelScale : TowerDisplay::kTabletModelScale * screen.x / screen.y;
}

Camera& addCamera(SceneObject& stage) {
    SceneObject& eye = stage.addChild("Stage Camera");
    eye.setLocalRotation(fromEuler({kCameraPitch, 0, 0}));
    auto& camera = eye.add<Camera>();
    camera.depth = kCameraDepth;
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = maskOf(layers::kUI);
    camera.ambience = {.sky = {0.2f, 0.3f, 0.5f}, .ground = {0.08f, 0.13f, 0.24f}, .rim = {0.16f, 0.36f, 0.55f}};
    return camera;
}

/// A cold light on the side that the screens' warm key light leaves in shade.
Light& addSpotLight(SceneObject& stand) {
    auto& light = stand.addChild("Spot Light", {55, 50, -45}).add<Light>(Light::Kind::Lamp);
    light.color = kPowerColor;
    light.range = 800;
    light.gain = onPhone() ? 0.012f : 0.024f;
    light.cullingMask = maskOf(layers::kUI);
    return light;
}

/// Sparks of the tower's power that drift up from the knoll.
void addMotes(SceneObject& stand) {
    addLayer(stand, "Motes", looks::kGlow,
             {.duration = 1,
              .looping = true,
              .rate = 7,
              .shape = EmitterShape::Ring,
              .extent = {62, 0, 62},
              .spread = {0, 14},
              .speed = {8, 20},
              .life = {3, 5},
              .space = ParticleSpace::Local,
              .sway = 5,
              .size = {2.5f, 6},
              .color = kPowerColor,
              .opacity = kFadeInOut});
}

}  // namespace

TowerDisplay& addTowerStage(SceneObject& hub) {
    SceneObject& stage = hub.addChild("Stage", kStagePlace);
    stage.setLocalScale(stageScale());

    auto& display = hub.add<TowerDisplay>();
    display.arkonScene = stage;
    display.arkonStagePosition = stage.addChild("StagePoint");
    display.camera = addCamera(stage);
    display.smallest = {.halfHeight = 114, .footing = 0.35f};
    display.tallest = {.halfHeight = 176, .footing = 0.385f};
    if (!onPhone()) display.tallest = {.halfHeight = 196, .footing = 0.36f};  // Keeps its tip below the money.

    SceneObject& stand = stage.addChild("Stand");
    display.stand = stand;
    const auto scenery = Material::make(Shader::Lit);
    scenery->rim = 0.4f;
    addModel(stand, "Models/Hub/Knoll", scenery);
    addMotes(stand);
    display.spotLight = addSpotLight(stand);

    stage.setLayerOfTree(layers::kUI);
    stage.setActive(false);
    return display;
}

}  // namespace arkon::content
