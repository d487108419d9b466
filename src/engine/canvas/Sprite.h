#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/Anchor.h"

namespace engine {

class Texture;

/// A picture for a canvas; one of its pixels is one canvas unit. `{}` is no sprite.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Edges border;  ///< The rim that keeps its thickness when the sprite is stretched.

    /// The PNG file at `path`, with the border that the resource document "sprites" gives it, if any.
    static Sprite load(std::string_view path);
    /// Lets the resource folder forget the picture, and leaves this empty.
    void unload();

    glm::vec2 size() const;
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
