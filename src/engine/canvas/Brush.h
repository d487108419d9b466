#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {

class Material;
class Painter;
class Texture;
struct Patch;
struct TextLayout;
struct TextStyle;

/// Paints in the space of one object, with what it inherits.
class Brush {
public:
    /// `toScreen` leads to pixels from the bottom-left corner; `pixelsPerUnit` is its scale when nothing is enlarged.
    Brush(Painter& painter, const glm::mat4& toScreen, float pixelsPerUnit, const Color& tint = kWhite);

    /// No texture paints plain colour.
    void patch(const Patch& patch, const std::shared_ptr<Texture>& texture, const Color& color,
               const std::shared_ptr<Material>& material = nullptr);
    /// `corner` is the bottom left of the block.
    void text(const TextLayout& layout, const TextStyle& style, glm::vec2 corner, const Color& color);

private:
    Painter& painter;
    glm::mat4 toScreen;
    float pixelsPerUnit;
    Color tint;
};

}  // namespace engine
