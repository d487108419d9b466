/*
 * Builds a separate little stage for the victory lettering, far above the canvas, with a camera of
 * its own that draws over the HUD. VictoryControl sits on the stage and receives the word, the
 * light and the markers for where each begins and ends. The stage is inactive from the start, so
 * nothing shows until it is switched on.
 */
#include "battle/world/VictoryControl.h"
#include "content/effects/Lines.h"
#include "content/hud/HudParts.h"
#include "core/Layers.h"
#include "core/localization/LocalizedPicture.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace arkon::content {

using namespace engine;

namespace {

/// Out of the UI camera's sight, which draws the same layer.
const glm::vec3 kStagePlace{0, 4 * kCanvasHeight, 0};
const glm::vec2 kTitleSize{640, 160};
constexpr float kViewDistance = 100;

/// A unit on the stage is a unit of the canvas.
void addLens(SceneObject& stage) {
    auto& camera = stage.addChild("Lens", -kForward * kViewDistance).add<Camera>();
    camera.orthographicSize = kCanvasHeight / 2;
    camera.cullingMask = maskOf(layers::kUI);
    // One step above the HUD's order, and clearing depth alone, so the title is laid over the
    // picture already drawn instead of wiping it.
    camera.depth = order::kHud + 1;
    camera.clear = Camera::Clear::DepthOnly;
    camera.showsWorld = false;
}

SceneObject& addWord(SceneObject& stage, glm::vec3 place) {
    const auto lettering = Material::make(Shader::Wipe);
    lettering->edgeColor = kWhite;
    lettering->setNumber("_DissolveMaskOffset", VictoryControl::kCovered);

    SceneObject& word = stage.addChild("Word", place);
    word.setLocalRotation(fromEuler({0, 180, 0}));  // Facing the lens.
    word.add<MeshRenderer>(Mesh::quad(kTitleSize), lettering);
    word.add<LocalizedPicture>("Characters/Victory");
    return word;
}

}  // namespace

VictoryControl& addVictoryTitle(SceneObject& parent, float height) {
    SceneObject& stage = parent.addChild("VictoryTitle", kStagePlace);
    stage.setActive(false);
    addLens(stage);

    const glm::vec3 middle = kUp * height;
    auto& title = stage.add<VictoryControl>();
    title.victoryText = addWord(stage, middle);
    title.startPos = stage.addChild("WordStart", middle);
    // Only the flight's wind-up is ever on show, so the word rises a little.
    title.endPos = stage.addChild("WordEnd", middle - kUp * 60.0f);

    // The light runs from 320 left of the middle to 320 right of it, the full width of the title.
    // The step against kForward brings it nearer to the lens than the word.
    const glm::vec3 toEnd{kTitleSize.x / 2, 0, 0};
    title.startTextPos = stage.addChild("LightStart", middle - toEnd - kForward);
    title.endTextPos = stage.addChild("LightEnd", middle + toEnd - kForward);
    title.lightTrail = stage.addChild("Light", title.startTextPos->localPosition());
    addLightTrail(*title.lightTrail, kWhite, 28, 0.3f);

    // Comes after the last child is added, since the lens draws just this layer and a part left on
    // another would be missing.
    stage.setLayerOfTree(layers::kUI);
    return title;
}

}  // namespace arkon::content
