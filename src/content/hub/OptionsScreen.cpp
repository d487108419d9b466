/*
 * Builds the options screen: a backdrop, a title bar and a window with a grid of six toggles,
 * taken from a table. All the toggles report to one handler of the menu, which tells them apart by
 * the option bound to each button. The menu starts disabled and its canvas hidden.
 */
#include "content/hub/OptionsScreen.h"

#include <array>

#include "content/CoreServices.h"
#include "content/gui/Feedback.h"
#include "content/gui/TopBar.h"
#include "gui/animations/ButtonAnimation.h"
#include "menus/options/OptionsMenuRK.h"

namespace arkon::content {

using namespace engine;

namespace {

// `name` becomes the name of the toggle's group in the scene, and `option` the argument of its
// handler.
struct Toggle {
    const char* name;
    OptionsMenuRK::OptionsToggle option;
    std::string_view icon;  ///< Empty where the screen loads it.
};

/// In rows of two.
constexpr std::array kToggles{
    Toggle{"Sound", OptionsMenuRK::Sound, "Icons/sound"},
    Toggle{"Music", OptionsMenuRK::Music, ""},
    Toggle{"Vibro", OptionsMenuRK::Vibro, ""},
    Toggle{"Blood", OptionsMenuRK::Blood, "Icons/blood"},
    Toggle{"Tips", OptionsMenuRK::Tutorial, "Icons/tutorial"},
    Toggle{"Lock", OptionsMenuRK::CameraRotate, "Icons/camera"},
};

void addToggle(OptionsMenuRK& menu, SceneObject& grid, const Toggle& toggle, const Layout& layout) {
    SceneObject& group = addGroup(grid, toggle.name, layout);
    Button& button = addImageButton(group, "Button", stretched());
    button.onClick = {menu, &OptionsMenuRK::OnButtonHandler, toggle.option};
    addFeedback(button).pointerDownSize = 0.95f;

    SceneObject& face = button.object();
    addIcon(face, "Icon", at(Anchor::Left, {30, 6}, {112, 112}), toggle.icon);
    // Fits between the icon, which ends at 142, and the lever, which takes 30 to 190 from the
    // right edge.
    addLabel(face, "Text", stretched({160, 20, 200, 32}), TextLook::Caption, {}, Anchor::Left).wraps = true;
    // Both lever pictures get this one place, so just one of them should be visible at a time.
    const Layout lever = at(Anchor::Right, {-30, 6}, {160, 80});
    addIcon(face, "On", lever, "Buttons/toggleOn");
    addIcon(face, "Off", lever, "Buttons/toggleOff");
}

}  // namespace

void buildOptionsScreen(SceneObject& root) {
    SceneObject& object = root.addChild("Options");
    auto& menu = object.add<OptionsMenuRK>();
    menu.setEnabled(false);

    SceneObject& canvas = addCanvas(object, "OptionsCanvas", order::kScreen);
    menu.optionsMenuCanvas = canvas;
    menu.backgroundObject = addBackdrop(canvas, "Background").object();
    addTitleBar(menu, canvas);

    SceneObject& window = addPanel(canvas, "Window", centered({onPhone() ? 1720 : 1560, 820}, {0, -kTopBarHeight / 2}));
    SceneObject& grid = addGroup(window, "Toggles", stretched(Edges::all(88)));
    // Two columns by three rows hold exactly six toggles; a seventh needs another row here.
    for (int i = 0; i < std::ssize(kToggles); ++i) addToggle(menu, grid, kToggles[i], inGrid(i, 2, 3, {40, 40}));

    addFeedbackToButtons(canvas);
    canvas.setActive(false);
}

}  // namespace arkon::content
