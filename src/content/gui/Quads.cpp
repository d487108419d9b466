/*
 * Builds the camera that draws interface quads, with a second lens for notices, a light, and the
 * black screen used for fading. The element templates are made by quad() and text(), which put the
 * object on the interface layer and answer the component that the camera keeps in its list. Both
 * lenses go through addLens(), so their views match in size and differ in layer and depth.
 */
#include "content/gui/Quads.h"

#include "content/ui/Theme.h"
#include "core/Layers.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/TiltingQuads.h"
#include "gui/quads/UIButtonPressableAtlas.h"
#include "gui/quads/UIPlaneMask.h"
#include "menus/fader/BlackScreen.h"

namespace arkon::content {
namespace {

using engine::SceneObject;
using engine::Shader;
using Element = engine::Ref<engine::Component>;

constexpr float kFontDesignHeight = 1536;

/// Seen from both sides, so that a quad can be turned over or mirrored.
MaterialPtr flat(Shader shader, engine::Color color = engine::kWhite) {
    const MaterialPtr material = engine::Material::make(shader, {}, color);
    material->twoSided = true;
    return material;
}

template <class Quad>
Element quad(const std::string& name, Shader shader = Shader::Unlit) {
    // The shader is captured by value, so the builder does not lean on this call's arguments. In
    // the assignment the right side runs first: the renderer is on the object before the Quad is
    // added and pointed at it.
    const auto build = [shader](SceneObject& root) {
        root.setLayer(layers::kUI);
        root.add<Quad>().renderer =
            root.add<engine::MeshRenderer>(engine::Mesh::quad(UICamera::kQuadSize), flat(shader));
    };
    return engine::templates().obtain("UI/" + name, build)->template get<Quad>();
}

Element text(const std::string& name) {
    const auto build = [](SceneObject& root) {
        root.setLayer(layers::kUI);
        auto& mesh = root.add<engine::TextMesh>();
        mesh.style = textStyle(TextLook::Number);
        // Scales text from the design height to the canvas: a canvas 1536 units high would give 1,
        // and one of 768 would give 0.5.
        mesh.characterSize = engine::kCanvasHeight / kFontDesignHeight;
        root.add<Text3D>().mesh = mesh;
    };
    return engine::templates().obtain("UI/" + name, build)->get<Text3D>();
}

void addLens(SceneObject& object, int layer, float depth) {
    auto& camera = object.add<engine::Camera>();
    // This is half of the visible height, so the view spans exactly kCanvasHeight units from
    // bottom to top.
    camera.orthographicSize = engine::kCanvasHeight / 2;
    camera.cullingMask = engine::maskOf(layer);
    camera.depth = depth;
    // Keeps the colours that are already drawn, so that this lens lays its layer over them instead
    // of wiping them.
    camera.clear = engine::Camera::Clear::DepthOnly;
    camera.showsWorld = false;
}

engine::Light& addKeyLight(SceneObject& parent) {
    auto& light = parent.addChild("UILight").add<engine::Light>();
    light.object().setLocalRotation(engine::fromEuler({35, 30, 0}));
    light.intensity = 1.4f;
    // Names both layers because the notices have a lens and a layer of their own; with kUI alone
    // this light would leave them out.
    light.cullingMask = engine::maskOf(layers::kUI) | engine::maskOf(layers::kNotices);
    return light;
}

}  // namespace

void buildUICamera(SceneObject& root) {
    SceneObject& object = root.addChild("UICamera");
    addLens(object, layers::kUI, order::kQuads);
    // The same view, for the notices alone: the quads lie under the HUD, and the notices over every screen.
    addLens(object.addChild("NoticesLens"), layers::kNotices, order::kNotices);

    auto& camera = object.add<UICamera>();
    camera.uiLight = addKeyLight(object);
    // Entries are told apart by position: "Button" is 0, "Label" is 2 and "UIText" is 9. One
    // inserted in the middle would shift the index of all that follow.
    camera.UIElements = {quad<UIButtonMy>("Button"),
                         quad<GUIPlaneController>("Image"),
                         text("Label"),
                         quad<UIPlaneMask>("ImageMask", Shader::Mask),
                         quad<UIButtonPressAble>("ButtonPress"),
                         quad<UIButtonPressableAcceleratable>("AccelButton"),
                         quad<UIPlaneAcceleratable>("AccelPlane"),
                         quad<UIPlaneAcceleratableAngleOnly>("AccelPlaneAngleOnly"),
                         quad<UIButtonPressableAtlas>("ButtonPressAtlas"),
                         text("UIText")};

    const MaterialPtr solid = flat(Shader::Unlit);
    // Set on this material alone, the middle one of the three type materials; its neighbours keep
    // the blending that flat() gives them.
    solid->blend = engine::Blend::Opaque;
    camera.typeMaterials = {flat(Shader::Unlit), solid, flat(Shader::Unlit)};

    root.addChild("BlackScreen").add<BlackScreen>().blackMat = flat(Shader::Unlit, engine::kBlack);
}

}  // namespace arkon::content
