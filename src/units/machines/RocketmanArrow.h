#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class Texture;
}

namespace arkon {

class GUIPlaneController;
class Text3D;

/// The marker at the side of the screen that announces a rocket man, with his distance under it.
/// Until it is created, and once it is removed, it does nothing.
class RocketmanArrow {
public:
    void Create(const std::shared_ptr<engine::Texture>& picture, bool onLeft);
    /// Moves it level with a point of the world.
    void Show(glm::vec3 point, int meters) const;
    /// Shrinks and swells three times.
    void Pulse(float seconds) const;
    void Remove();

private:
    engine::Ref<GUIPlaneController> arrowGUI;
    engine::Ref<Text3D> arrowMetersText;
    glm::vec2 size{0};  ///< Pixels.
    bool left = false;
};

}  // namespace arkon
