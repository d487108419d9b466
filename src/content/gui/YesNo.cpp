/*
 * Builds the question window: a shade over the screen, a panel with a text and a name entry, and
 * two buttons. The YesNoWindow component receives references to these parts, and the buttons and
 * the input field call back into it. The component starts disabled and the canvas inactive.
 */
#include "content/gui/YesNo.h"

#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "gui/menus/YesNoWindow.h"

namespace arkon::content {
namespace {

using engine::SceneObject;

constexpr float kOpacity = 0.8f;  ///< Of the shade and of the panel.
constexpr int kLongestName = 12;

SceneObject& addButtonPlace(SceneObject& panel, std::string name, float x) {
    return addGroup(panel, std::move(name), at(Anchor::Bottom, {x, 76}, {440, 140}));
}

void addNameEntry(YesNoWindow& window, SceneObject& panel) {
    window.nameLabel = addLabel(panel, "NameLabel", alongTop(110, {80, 70, 80, 0}), TextLook::Title);
    engine::InputField& field = addInputField(panel, "InputField", at(Anchor::Top, {0, -215}, {940, 140}));
    // Caps the name at 12 characters as it is typed.
    field.characterLimit = kLongestName;
    field.onSelect = {window, &YesNoWindow::OnSelect};
    field.onDeselect = {window, &YesNoWindow::OnDeselect};
    field.onChange = {window, &YesNoWindow::OnValueChanged};
    window.inputField = field;
}

}  // namespace

void buildYesNoWindow(SceneObject& root) {
    auto& window = root.addChild("YesNoWindow").add<YesNoWindow>();
    window.setEnabled(false);
    window.audioClips = {sound("Ui/WindowOpen")};

    SceneObject& canvas = addCanvas(window.object(), "YesNoCanvas", order::kQuestion);
    canvas.add<engine::ElementGroup>();
    canvas.setActive(false);
    window.yesNoCanvas = canvas;

    addShade(canvas, "Black", kOpacity);
    SceneObject& panel = addPanel(canvas, "Background", centered({1240, 640}));
    // The panel lies over the shade, so their opacities combine: beside the panel 0.2 of the scene
    // comes through the shade, and behind the panel at most 0.2 * 0.2 = 0.04.
    panel.get<engine::Image>()->setAlpha(kOpacity);

    window.textLabel = addLabel(panel, "TextLabel", stretched({90, 70, 90, 250}), TextLook::Body);
    // Comes after addLabel(), to override the size that the Body look brought with it.
    window.textLabel->style.size = 64;
    addNameEntry(window, panel);

    // The button fills its place, which alone carries position and size. At -250 and 250 the
    // places cover -470 to -30 and 30 to 470, a gap of 60.
    window.noButtonObject = addButton(addButtonPlace(panel, "NoPos", -250), "NoButton", stretched(), ButtonColor::Blue);
    window.yesButtonObject =
        addButton(addButtonPlace(panel, "YesPos", 250), "YesButton", stretched(), ButtonColor::Green);
    // Left empty here. It covers -220 to 220 and so overlaps both other places, which leaves room
    // for a button there only when it stands alone.
    addButtonPlace(panel, "CenterPos", 0);
    window.noButtonObject->onClick = {window, &YesNoWindow::NoButton, 0};
    window.yesButtonObject->onClick = {window, &YesNoWindow::YesButton, 0};
    addFeedbackToButtons(canvas);
}

}  // namespace arkon::content
