#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace arkon {

/// Plays a victory title in the scene: a light runs along the word and uncovers it, while the field dims.
class VictoryControl : public engine::Component {
public:
    /// The title material's "_DissolveMaskOffset" while nothing of it shows.
    static constexpr float kCovered = -5;

    engine::Ref<engine::SceneObject> lightTrail;
    engine::Ref<engine::SceneObject> victoryText;   ///< Has a renderer with a wiping material.
    engine::Ref<engine::SceneObject> startTextPos;  ///< The light's way.
    engine::Ref<engine::SceneObject> endTextPos;
    engine::Ref<engine::SceneObject> startPos;  ///< The title's way.
    engine::Ref<engine::SceneObject> endPos;

    void Reset();
    void ShowVictory();

private:
    std::shared_ptr<engine::Material> TitleMaterial() const;
};

}  // namespace arkon
