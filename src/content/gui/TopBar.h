#pragma once

#include "content/ui/Widgets.h"

namespace arkon::content {

inline constexpr float kTopBarHeight = 160;

/// A menu's "TopBar", with its title "TopLabel" and the way back. The menu supplies the bar's sprite and the texts.
template <class Menu>
engine::SceneObject& addTitleBar(Menu& menu, engine::SceneObject& canvas) {
    engine::SceneObject& bar = addImage(canvas, "TopBar", alongTop(kTopBarHeight)).object();
    addLabel(bar, "TopLabel", centered({760, 110}, {0, 10}), TextLook::Title);

    engine::Button& back = addImageButton(bar, "BackButton", at(Anchor::Left, {kScreenMargin, 10}, {340, 120}));
    back.onClick = {menu, &Menu::Back, 0};
    back.onPress = {menu, &Menu::BackButtonTouchDown};
    back.onRelease = {menu, &Menu::BackButtonTouchUp};
    addIcon(back.object(), "BackIcon", at(Anchor::Left, {}, {96, 96}), "Icons/back");
    addLabel(back.object(), "BackLabel", stretched({.left = 112}), TextLook::Caption, {}, Anchor::Left);
    return bar;
}

}  // namespace arkon::content
