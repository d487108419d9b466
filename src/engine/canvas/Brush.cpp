/*
 * Adds an element's rectangles and text to the painter, taking them from the object's own space to
 * screen pixels and applying the inherited tint.
 */
#include "engine/canvas/Brush.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/TextDrawing.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kScaleTolerance = 0.001f;

}  // namespace

// The flattening is applied last, so even a tilted object ends up at depth 0.
Brush::Brush(Painter& painter, const glm::mat4& toScreen, float pixelsPerUnit, const Color& tint)
    : painter(painter),
      toScreen(glm::scale(glm::mat4(1), {1, 1, 0}) * toScreen),
      pixelsPerUnit(pixelsPerUnit),
      tint(tint) {}

void Brush::patch(const Patch& patch, const std::shared_ptr<Texture>& texture, const Color& color,
                  const std::shared_ptr<Material>& material) {
    appendRect(painter.with(texture, material.get()), toScreen, patch.area, patch.source, color * tint);
}

void Brush::text(const TextLayout& layout, const TextStyle& style, glm::vec2 corner, const Color& color) {
    // The columns show what one unit along x and y becomes, relative to a canvas at normal size.
    // At 2 pixels per unit, an object scaled by 1.5 has axes 1.5 long.
    const glm::mat2 axes = glm::mat2(toScreen) / pixelsPerUnit;
    const float enlargement = std::max(glm::length(axes[0]), glm::length(axes[1]));
    if (layout.glyphs.empty() || enlargement < kScaleTolerance) return;

    // Zero for upright text at normal size. A quarter turn keeps both lengths at 1 but gives about
    // 2.83, so turned text is kept off the pixel grid.
    const float distortion = glm::distance(axes[0], {1, 0}) + glm::distance(axes[1], {0, 1});
    const TextPose pose{.transform = glm::translate(toScreen, {corner, 0}),
                        .pixelsPerUnit = pixelsPerUnit * steppedScale(enlargement),
                        .onPixelGrid = distortion < kScaleTolerance};
    GlyphAtlas& atlas = canvases().glyphs();
    appendText(painter.with(atlas.texture()), atlas, layout, style, color, tint, pose);
}

}  // namespace engine
