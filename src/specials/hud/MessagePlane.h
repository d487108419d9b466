#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
class Texture;
}

namespace arkon {

class GUIPlaneController;

/// One notice: a quad that carries an icon and a text, slides in to the left, waits, slides back and removes itself.
class MessagePlane : public engine::Component {
public:
    /// Starts in `rect` and lasts `seconds`, pause or not. `icon` may be null.
    static MessagePlane& Create(const engine::Rect& rect, std::string message,
                                const std::shared_ptr<engine::Texture>& icon, float seconds);

    const std::string& Info() const { return info; }
    engine::Ref<GUIPlaneController> Plane() const { return plane; }
    engine::Ref<GUIPlaneController> Icon() const { return iconPlane; }

    void RemoveSelf();

private:
    void AddText();

    std::string info;
    engine::Ref<GUIPlaneController> plane, iconPlane;
};

}  // namespace arkon
