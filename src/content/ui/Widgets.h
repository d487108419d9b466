#pragma once

#include <string>
#include <string_view>

#include "content/ui/Placement.h"
#include "content/ui/Theme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/ValueBar.h"
#include "engine/scene/SceneObject.h"

// The parts that screens are built from. Each adds a named child to `parent`; later children cover earlier ones.
// Sprites are named as for uiSprite; an empty name leaves the image blank for the screen's code to fill.
// Panels, shades, backdrops and controls stop fingers; images, icons, labels and bars let them through.
namespace arkon::content {

enum class ButtonColor { Green, Blue, Red, Gold, Grey };
enum class BarColor { Life, Energy, Progress, Danger };

// Containers

engine::SceneObject& addCanvas(engine::SceneObject& parent, std::string name, float order);
/// An unseen rectangle to place, move or hide other widgets by.
engine::SceneObject& addGroup(engine::SceneObject& parent, std::string name, const Layout& layout = stretched());
engine::SceneObject& addPanel(engine::SceneObject& parent, std::string name, const Layout& layout,
                              std::string_view sprite = "Panels/window");

// Pictures and text

/// Stretched, or nine-sliced where the sprite has a border.
engine::Image& addImage(engine::SceneObject& parent, std::string name, const Layout& layout,
                        std::string_view sprite = {});
/// Keeps its shape.
engine::Image& addIcon(engine::SceneObject& parent, std::string name, const Layout& layout,
                       std::string_view sprite = {});
/// Covers the parent without distortion.
engine::Image& addBackdrop(engine::SceneObject& parent, std::string name, std::string_view sprite = {});
/// Covers the parent with plain black: behind a dialog, or for a fade.
engine::Image& addShade(engine::SceneObject& parent, std::string name, float alpha);

engine::Label& addLabel(engine::SceneObject& parent, std::string name, const Layout& layout, TextLook look,
                        std::string text = {}, Anchor anchor = Anchor::Center);

// Controls

/// With an Image on the same object and the label "Text".
engine::Button& addButton(engine::SceneObject& parent, std::string name, const Layout& layout, ButtonColor color,
                          std::string caption = {});
/// A round button with the image "Icon", such as "Icons/pause".
engine::Button& addIconButton(engine::SceneObject& parent, std::string name, const Layout& layout, ButtonColor color,
                              std::string_view icon);
/// A button that is all picture; with no sprite, an unseen place to tap.
engine::Button& addImageButton(engine::SceneObject& parent, std::string name, const Layout& layout,
                               std::string_view sprite = {});

/// A framed bar that fills from the left; it starts full.
engine::ValueBar& addBar(engine::SceneObject& parent, std::string name, const Layout& layout, BarColor color);
/// A dark cover that sinks as its value falls, for a cooldown; it starts empty.
engine::ValueBar& addCoverBar(engine::SceneObject& parent, std::string name, const Layout& layout);

/// With an Image on the same object and the labels "Text Area/Placeholder" and "Text Area/Text".
engine::InputField& addInputField(engine::SceneObject& parent, std::string name, const Layout& layout,
                                  std::string placeholder = {});

// Lists and grids

/// Gives the view its arrangement, a scroll bar within its padding, and an empty cell template of the cells' size.
void setUpScrollView(engine::ScrollView& view, const engine::GridLayout& grid);

/// `View` derives from engine::ItemView. Add the parts of a cell to `*view.cellTemplate`.
template <std::derived_from<engine::ScrollView> View>
View& addScrollView(engine::SceneObject& parent, std::string name, const Layout& layout,
                    const engine::GridLayout& grid) {
    View& view = addGroup(parent, std::move(name), layout).add<View>();
    setUpScrollView(view, grid);
    return view;
}

}  // namespace arkon::content
