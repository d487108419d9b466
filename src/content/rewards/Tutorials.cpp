/*
 * Builds two tutorial windows under one panel, which also carries their shade and starts inactive.
 * buildTutorials sets tutorialPanel first, because addWelcome and addSpecials hang their canvases
 * on it through the center. Both windows come from addWindow; the caller then fills the Picture
 * with its lesson, and the button calls the center to hide the window. Only the welcome window has
 * lightning behind it, drawn by a camera of its own.
 */
#include "content/rewards/Tutorials.h"

#include "content/effects/Layers.h"
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "core/Layers.h"
#include "core/localization/LocalizedLabel.h"
#include "engine/render/Camera.h"
#include "gui/animations/BreathAnimation.h"
#include "menus/tutorial/TutorialCenter.h"

namespace arkon::content {

using namespace engine;

namespace {

// The lightning is drawn between the shade and the window.
constexpr float kShadeOrder = order::kDialog;
constexpr float kLightningOrder = order::kDialog + 1;
constexpr float kWindowOrder = order::kDialog + 2;

constexpr glm::vec2 kWindowSize{1100, 1000};
/// Far from what the other cameras of its layer see.
constexpr glm::vec3 kLightningPlace{10000, 0, 0};
// One world unit of the lightning's scene covers this many canvas units, by way of the camera's
// orthographicSize.
constexpr float kLightningUnit = 100;  ///< Canvas units.

/// A window with a lamp, a title, a place "Picture", a text and a button.
SceneObject& addWindow(SceneObject& canvas, const std::string& title, const std::string& text, const Binding<>& close) {
    // The title is a translation key, while text only names the label's object, whose words are
    // not set here. From the top, the title ends at 156, the picture takes 168 to 498, the text
    // 514 to 800, and the button begins at 814.
    SceneObject& window = addPanel(canvas, "PanelBg", centered(kWindowSize, {0, -20}), {});
    addIcon(window, "Lamp", at(Anchor::TopLeft, {-40, 70}, {240, 240}));
    Label& heading = addLabel(window, "Title", alongTop(110, {190, 46, 190, 0}), TextLook::Title);
    heading.setColor(colors::kMoney);
    heading.object().add<LocalizedLabel>("Tutorials", title);
    addImage(window, "Picture", alongTop(330, {70, 168, 70, 0}), "Panels/inset");
    addLabel(window, text, stretched({76, 514, 76, 200}), TextLook::Body);

    Button& button = addButton(window, "Button", at(Anchor::Bottom, {0, 56}, {420, 130}), ButtonColor::Green);
    button.onClick = close;
    button.object().child("Text").add<LocalizedLabel>("Tutorials", "gotIt");
    addFeedback(button);
    return window;
}

/// The tower strikes the soldier that a finger is on.
void addFiringLesson(SceneObject& picture) {
    addIcon(picture, "Tower", centered({214, 300}, {-330, -4}), "Skins/defaultSkin");
    addIcon(picture, "Enemy", centered({250, 250}, {250, -10})).sprite =
        uiSprite("NewStatsMenu/new/UnitsIcon/stickVandal");
    addImage(picture, "Bolt", centered({640, 200}, {-40, 44}), "NewTransitionMenu/Tutorial/Bolt");
    auto& press =
        addIcon(picture, "Hand", centered({170, 170}, {300, -80}), "Icons/hand").object().add<BreathAnimation>();
    press.autostart = true;
    press.minValue = 0.8f;
}

/// Arcs that reach out from behind the window.
void addLightning(SceneObject& panel) {
    SceneObject& effect = panel.addChild("Lightning", kLightningPlace);
    auto& camera = effect.addChild("Camera", {0, 0, -10}).add<Camera>();
    // Half the canvas height in world units, which keeps the effect in scale with the window: 6
    // units along x become 600 canvas units. The camera stands 10 units in front of the effect,
    // and a farClip of 20 reaches as far behind it.
    camera.orthographicSize = kCanvasHeight / 2 / kLightningUnit;
    camera.farClip = 20;
    camera.depth = kLightningOrder;
    // Clearing the depth alone leaves the shade, which is drawn earlier, visible behind the arcs.
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = maskOf(layers::kUI);
    camera.showsWorld = false;
    addLayer(effect, "LightningTrails", looks::kArc,
             {.looping = true,
              .rate = 60,
              .shape = EmitterShape::Box,
              .extent = {6, 3.5f, 1},
              .life = {0.2f, 0.4f},
              .size = {3, 5},
              .angle = kAnyAngle,
              .color = kArcColor,
              .otherColor = kPowerColor});
    // The camera draws nothing but the UI layer, so this has to come after the trails are added,
    // or they could be left out of the picture.
    effect.setLayerOfTree(layers::kUI);
}

SceneObject& addWelcome(TutorialCenter& center) {
    // The canvas and the lightning share this parent, so hiding the panel takes away both.
    SceneObject& panel = center.tutorialPanel->addChild("WelcomePanel");
    SceneObject& canvas = addCanvas(panel, "WelcomeCanvas", kWindowOrder);
    addFiringLesson(
        addWindow(canvas, "welcomeTitle", "WelcomeText", {center, &TutorialCenter::HideWelcome}).child("Picture"));
    addLightning(panel);
    return panel;
}

SceneObject& addSpecials(TutorialCenter& center) {
    SceneObject& canvas = addCanvas(*center.tutorialPanel, "SpecialsPanel", kWindowOrder);
    SceneObject& window =
        addWindow(canvas, "specialsTitle", "TutorialText", {center, &TutorialCenter::HideSpecialTutorial});

    // Magnified, so that the short way which the cards slide sets them side by side.
    constexpr float kMagnification = 14;
    SceneObject& deck = addGroup(window.child("Picture"), "Deck", centered({}, {-280, 0}));
    deck.setLocalScale(kMagnification);
    // Dividing by the magnification keeps each card at 250 canvas units, and all three start in
    // one place. A slide of 20 units within the deck moves a card by 280 on the canvas.
    for (const char* name : {"Special3", "Special2", "Special1"})
        addIcon(deck, name, centered(glm::vec2(250 / kMagnification)));

    addIcon(canvas, "Specials", centered({196, 196}));  // The tutorial lays it over the hub's own button.
    return canvas;
}

}  // namespace

void buildTutorials(SceneObject& root) {
    auto& center = root.addChild("TutorialCenter").add<TutorialCenter>();
    center.welcomeBeforelevel = 2;
    center.specialShowlevel = 3;

    center.tutorialPanel = center.object().addChild("TutorialPanel");
    addShade(addCanvas(*center.tutorialPanel, "TutorialShade", kShadeOrder), "Background", 0);
    center.welcomePanel = addWelcome(center);
    center.specialsPanel = addSpecials(center);
    center.tutorialPanel->setActive(false);
}

}  // namespace arkon::content
