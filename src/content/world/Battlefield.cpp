/*
 * Builds the battlefield around the tower's place: camera, sun, ground collider and three
 * locations, of which the first starts active. The order in buildBattlefield matters, because
 * addLocation looks up the camera, the light and the MaterialSwitcher that earlier steps put on
 * the field. Each location brings its own soil, scenery and daylight, and adds its two materials
 * to the shared switcher. The fortress is declared at the end, and locationsIn later finds the
 * locations again by their controllers.
 */
#include "content/world/Battlefield.h"

#include <fmt/format.h>

#include "battle/world/CameraQuake.h"
#include "battle/world/CameraRotate.h"
#include "battle/world/Daylight.h"
#include "battle/world/LightController.h"
#include "battle/world/LocationController.h"
#include "battle/world/MaterialSwitcher.h"
#include "content/CoreServices.h"
#include "content/world/Fortress.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kPhoneOrthoSize = 200;
constexpr float kPhoneFieldScale = 0.85f;
constexpr glm::vec3 kCameraAngles{40, 90, 0};
constexpr float kCameraDistance = 900;
/// The camera looks past the tower, which leaves the top of the screen to the HUD.
constexpr glm::vec3 kAimOffset{50, 0, 0};

// What the ground's picture covers, across and up the screen, and where its middle is.
constexpr glm::vec2 kGroundSize{1480, 1020};
constexpr glm::vec3 kGroundMiddle{60, 0, 0};
constexpr int kGroundCells = 16;

struct Location {
    std::string_view name;
    Ambience ambience;
    float shadowLength;  ///< To each unit of height, as painted on the ground.
};

// The first entry is the one that starts active, so order matters. Each name is also part of the
// paths of the location's ground picture and model. Ambience fields that an entry leaves out keep
// their defaults.
const std::array kLocations{
    Location{"Valley", {}, 0.85f},
    Location{"Badland",
             {.sky = {0.27f, 0.25f, 0.44f}, .keyTint = {0.95f, 0.66f, 0.42f}, .rim = {0.42f, 0.3f, 0.36f}},
             1.35f},
    Location{"Snowfield",
             {.sky = {0.33f, 0.38f, 0.48f}, .ground = {0.27f, 0.29f, 0.36f}, .keyTint = {0.64f, 0.59f, 0.5f}},
             0.95f},
};

SceneObject& addViewpoint(SceneObject& field, std::string name) {
    const glm::quat rotation = fromEuler(kCameraAngles);
    // Starts at the point to look at and steps back kCameraDistance against the view direction.
    // That point therefore stays in the middle of the view when the angles or the distance change.
    SceneObject& viewpoint = field.addChild(std::move(name), kAimOffset - rotation * kForward * kCameraDistance);
    viewpoint.setLocalRotation(rotation);
    return viewpoint;
}

void addCamera(SceneObject& field) {
    SceneObject& eye = addViewpoint(field, "Main Camera");
    auto& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.orthographicSize = onPhone() ? kPhoneOrthoSize : CameraRotate::iPadOrthoSize;
    camera.fieldOfView = 29;
    camera.farClip = 2500;
    // Clears two bits from a full mask: the camera draws every layer except UI and notices. The
    // sun's mask leaves out the same two.
    camera.cullingMask = ~(maskOf(layers::kUI) | maskOf(layers::kNotices));

    auto& rig = eye.add<CameraRotate>();
    rig.mainCamera = camera;
    // Both modes share one pose object, which has the same position and angles that the camera
    // starts with.
    rig.ortho = rig.perspective = addViewpoint(field, "Camera Pose");
    rig.aroundTransform = field;
    rig.zoomSpeedAtStartLevel = 2.5f;
    eye.add<CameraQuake>();
}

void addSun(SceneObject& field) {
    SceneObject& sun = field.addChild("DirLight");
    auto& light = sun.add<Light>();
    light.intensity = LightController::defaultIntensity;
    light.cullingMask = ~(maskOf(layers::kUI) | maskOf(layers::kNotices));
    sun.add<LightController>();
}

void addGroundCollider(SceneObject& field) {
    SceneObject& ground = field.addChild("Ground");
    ground.setTag(tags::kGround);
    ground.setLayer(layers::kGround);
    // The box is 200 high with its middle 100 down, so its top lies exactly at the field's height
    // of 0. It is a child of the field, not of a location, so fieldScale does not shrink it.
    addBoxCollider(ground, {4000, 200, 4000}, {0, -100, 0});
}

SceneObject& addLocation(SceneObject& field, const Location& look) {
    SceneObject& location = field.addChild(std::string(look.name));
    location.setLocalScale(fieldScale());
    auto& controller = location.add<LocationController>();

    auto& daylight = location.add<Daylight>();
    daylight.camera = field.getInTree<Camera>();
    daylight.sun = field.getInTree<Light>();
    daylight.ambience = look.ambience;
    // For each unit down, the beam travels about shadowLength sideways, since 0.45 and 0.89 make a
    // direction of length close to 1. Badland's 1.35 gives (0.61, -1, -1.2), which is about 1.35
    // along the ground. This keeps cast shadows in line with the painted ones.
    daylight.sunbeam = {0.45f * look.shadowLength, -1, -0.89f * look.shadowLength};

    const std::string soilPicture = fmt::format("World/{}Ground", look.name);
    const auto soil = Material::make(Shader::Lit, soilPicture);
    soil->rim = 0;
    SceneObject& ground = location.addChild("Soil", kGroundMiddle);
    // Turned by the camera's own yaw, so that the picture stays upright on screen if that angle is
    // changed.
    ground.setLocalRotation(fromEuler({0, kCameraAngles.y, 0}));
    ground.add<MeshRenderer>(Mesh::floor(kGroundSize, kGroundCells), soil);
    // The picture's path is kept beside its material, so the controller knows which picture
    // belongs to which soil.
    controller.pictures.push_back({soil, soilPicture});

    const auto scenery = Material::make(Shader::Lit);
    scenery->rim = 0.25f;
    addModel(location, fmt::format("Models/World/{}", look.name), scenery);

    // Fetched from the field itself, so buildBattlefield must add the switcher before any
    // location. Each location appends its soil and then its scenery.
    auto& switched = field.get<MaterialSwitcher>()->locationsMats;
    switched.insert(switched.end(), {soil, scenery});
    return location;
}

}  // namespace

float fieldScale() {
    // Locations shrink to 0.85 on a phone, where the camera also has its own orthographic size.
    return onPhone() ? kPhoneFieldScale : 1;
}

void buildBattlefield(SceneObject& root) {
    SceneObject& field = root.addChild("Battlefield", kTowerPlace);
    field.add<MaterialSwitcher>();
    addCamera(field);
    addSun(field);
    addGroundCollider(field);
    // Compares addresses to find the first entry, which only works because `look` is a reference
    // into the array. A copy would never match, and no location would start active.
    for (const Location& look : kLocations) addLocation(field, look).setActive(&look == kLocations.data());
    declareFortress();
}

// Goes by the controller component, not by name, and returns an empty list when it finds none.
std::vector<Ref<SceneObject>> locationsIn(SceneObject& root) {
    std::vector<Ref<SceneObject>> locations;
    for (const auto& controller : root.getAllInTree<LocationController>()) locations.emplace_back(controller->object());
    return locations;
}

}  // namespace arkon::content
