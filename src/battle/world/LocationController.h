#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace arkon {

/// Marks the root of a location's scenery. Locations come with their pictures in place and are shown by activating
/// them, so its operations have nothing to do.
class LocationController : public engine::Component {
public:
    /// Which of the level's locations goes with its level number.
    static int CurrentIndex();

    bool IsTextureSet() const { return false; }

    void SetTex(const std::shared_ptr<engine::Texture>& /*locTex*/,
                const std::shared_ptr<engine::Texture>& /*locTex2*/) {}
    void SetVisible(bool /*visible*/) {}
    void SetLocationScale() {}
    void SetTexturesToMat() {}
    void UnloadTextureFromMat() {}
};

}  // namespace arkon
