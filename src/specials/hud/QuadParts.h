#pragma once

#include "engine/render/Texture.h"
#include "gui/quads/GUIPlaneController.h"

namespace arkon {

/// Makes `part` move and end with `whole`, one unit in front of it.
inline void AttachInFront(IUITransform& part, const IUITransform& whole) {
    part.SetZ(whole.Z() - 1);
    part.Transform3D().setParent(whole.Transform3D());
}

/// A quad on `whole`, as high as asked and of the picture's shape. Without a picture it is hidden and has no size.
inline GUIPlaneController& AttachIcon(const IUITransform& whole, const TexturePtr& picture, float x, float height) {
    const glm::vec2 size =
        picture ? glm::vec2(picture->size()) * height / static_cast<float>(picture->height()) : glm::vec2(0);
    auto& icon = GUIPlaneController::Create({x, whole.ScreenPosition().y, size.x, size.y}, picture, true);
    AttachInFront(icon, whole);
    icon.SetVisible(picture != nullptr);
    return icon;
}

}  // namespace arkon
