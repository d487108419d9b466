/*
 * Changes text, tint and enabled state on canvas elements found by path, with grey pictures done
 * by swapping the material.
 */
#include "gui/menus/Elements.h"

#include "engine/render/Material.h"

namespace arkon {

void SetText(engine::SceneObject& parent, std::string_view path, std::string text) {
    parent.child(path).getInTree<engine::Label>()->text = std::move(text);
}

void SetTint(engine::Graphic& graphic, engine::Color color) {
    // Takes only the new red, green and blue: opaque red on a graphic at opacity 0.4 stays at 0.4.
    graphic.setColor(engine::withAlpha(color, graphic.color().a));
}

void SetGrey(engine::Image& image, bool grey) {
    if (!grey) {
        // Clears whatever material the image had, not only a grey one.
        image.material = nullptr;
    } else if (!image.material || image.material->shader != engine::Shader::Grey) {
        image.material = engine::Material::make(engine::Shader::Grey);
    }
}

void SetButtonEnabled(engine::Button& button, bool enabled) {
    button.interactable = enabled;
    // The picture is optional, whereas the longer overload requires a child called "Text" with a
    // label.
    if (const auto image = button.object().get<engine::Image>()) SetGrey(*image, !enabled);
}

void SetButtonEnabled(engine::Button& button, bool enabled, engine::Color captionColor) {
    SetButtonEnabled(button, enabled);
    SetTint(Find<engine::Label>(button.object(), "Text"), enabled ? captionColor : kDisabledTextColor);
}

}  // namespace arkon
