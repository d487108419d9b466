#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace arkon {

/// Marks the root of a location's scenery, which is shown by activating it. Holds its pictures only while it is the
/// level's location: once drawn, a picture keeps a copy on the GPU, which the software renderer keeps in the
/// process's memory, 17 MB for a ground.
class LocationController : public engine::Component {
public:
    /// A material of the scenery, and the path of its texture.
    struct Picture {
        std::shared_ptr<engine::Material> material;
        std::string texturePath;
    };

    /// Which of the level's locations goes with its level number.
    static int CurrentIndex();

    std::vector<Picture> pictures;

    bool IsTextureSet() const;

    void SetTex(const std::shared_ptr<engine::Texture>& /*locTex*/,
                const std::shared_ptr<engine::Texture>& /*locTex2*/) {}
    void SetVisible(bool /*visible*/) {}
    void SetLocationScale() {}
    /// Loads the pictures into their materials.
    void SetTexturesToMat();
    /// Lets go of the pictures; a material without its picture draws white.
    void UnloadTextureFromMat();
};

}  // namespace arkon
