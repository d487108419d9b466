/*
 * Equips the tower for aiming a special. The manager, its light and AimQuads go on the tower,
 * while the canvas with the cancel and go buttons hangs on the root, and the marks come from a
 * template. The tower is found through its ArkonScript, so it has to be in the tree before
 * buildAimingScreen runs. The manager must exist before the canvas, whose buttons are bound to it.
 * Manager, light and canvas all start switched off.
 */
#include "content/specials/AimingScreen.h"

#include "battle/level/EndsWithBattle.h"
#include "battle/tower/ArkonScript.h"
#include "content/Sounds.h"
#include "content/effects/Field.h"
#include "content/effects/Layers.h"
#include "content/gui/Feedback.h"
#include "content/specials/SpecialScenery.h"
#include "content/ui/Widgets.h"
#include "core/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "specials/aiming/AimQuads.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "specials/aiming/SpecialTouchMark.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kMarkRadius = 42;

void buildMark(SceneObject& root) {
    root.add<EndsWithBattle>();
    addAimMark(root, kMarkRadius);
    // addAimMark has to run first, since it makes the MarkV child that is restyled here.
    ParticleSettings& pin = root.child("MarkV").get<ParticleSystem>()->settings;
    pin.size = 56;
    pin.aspect = 0.5f;
    pin.growth = {{0, 1}};
    runOnRealTime(root);

    const auto faint = makeMaterial(looks::kSeal);
    faint->color.a = 0.45f;
    SceneObject& sights = root.addChild("Sights");
    sights.setLocalRotation(fromEuler({-90, 0, 0}));
    // The quad is 3.3 * 42 = 138.6 units wide, so it reaches beyond the mark's width of 84. The
    // quarter turn above lays it flat.
    sights.add<MeshRenderer>(Mesh::quad(glm::vec2(3.3f * kMarkRadius)), faint);
    sights.add<SpecialTouchMark>();
}

Light& addAimingLight(SceneObject& parent) {
    auto& light = parent.addChild("SpecialLight", {0, 420, 0}).add<Light>(Light::Kind::Lamp);
    light.range = 1500;
    light.intensity = 0.8f;
    // Lights every layer but the UI and the notices. From 420 units up, a range of 1500 reaches
    // 1440 units out at the height of the tower's origin.
    light.cullingMask = ~(maskOf(layers::kUI) | maskOf(layers::kNotices));
    light.setEnabled(false);
    return light;
}

SceneObject& addControls(SceneObject& root, SpecialTouchManager& manager) {
    SceneObject& canvas = addCanvas(root, "AimingCanvas", order::kHud - 1);
    addImage(canvas, "Vignette", stretched(), "Hud/vignette").setColor(withAlpha(colors::kInk, 0.55f));

    constexpr float kInfoWidth = 820;
    // The band is 160 wider than the text, 80 on either side, and both are centred at a height of
    // 102.
    addImage(canvas, "InfoBand", at(Anchor::Bottom, {40, 48}, {kInfoWidth + 160, 108}), "Panels/band");
    addLabel(canvas, "InfoText", at(Anchor::Bottom, {40, 58}, {kInfoWidth, 88}), TextLook::Caption);

    Button& cancel =
        addButton(canvas, "ButtonCancel", at(Anchor::BottomLeft, {kScreenMargin, 32}, {360, 140}), ButtonColor::Blue);
    cancel.onClick = {manager, &SpecialTouchManager::Back, 0};
    Button& go = addIconButton(canvas, "ButtonGo", at(Anchor::BottomRight, {-kScreenMargin, 32}, {230, 230}),
                               ButtonColor::Green, "Icons/tick");
    go.onClick = {manager, &SpecialTouchManager::Activate, 0};

    addFeedbackToButtons(canvas);
    canvas.setActive(false);
    return canvas;
}

}  // namespace

void buildAimingScreen(SceneObject& root) {
    SceneObject& tower = root.getInTree<ArkonScript>()->object();
    auto& manager = tower.add<SpecialTouchManager>();
    manager.setEnabled(false);
    manager.audioClips = sounds("Specials", {"MarkPlace", "MarkRemove"});
    manager.markPreFab = templates().obtain("Specials/Mark", buildMark);
    manager.specialLight = addAimingLight(tower);
    manager.quads = tower.add<AimQuads>();
    manager.specialManagerGroup = addControls(root, manager);
}

}  // namespace arkon::content
