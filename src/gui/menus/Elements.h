#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"

// What every screen does to the elements of its canvas.
namespace arkon {

/// The caption of a disabled button.
inline const engine::Color kDisabledTextColor{190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1};

/// The component on the child at `path`. One that is missing is an error, which ends the present callback.
template <class T>
T& Find(engine::SceneObject& parent, std::string_view path) {
    return *parent.child(path).get<T>();
}

/// Writes the label on the child at `path`, or the first one below it: a button's caption, say.
void SetText(engine::SceneObject& parent, std::string_view path, std::string text);
/// Changes the colour but not the opacity, which may be in the middle of a fade.
void SetTint(engine::Graphic& graphic, engine::Color color);
void SetGrey(engine::Image& image, bool grey);

/// Sets whether the button can be pressed; while it can't, its picture is grey. Its caption is left alone.
void SetButtonEnabled(engine::Button& button, bool enabled);
/// The same, and its label "Text" takes `captionColor`, or kDisabledTextColor while it is disabled.
void SetButtonEnabled(engine::Button& button, bool enabled, engine::Color captionColor);

}  // namespace arkon
