#pragma once

#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/TextStyle.h"

namespace engine {

class Batch;
class GlyphAtlas;

/// Where a block of text goes and how finely its glyphs are made.
struct TextPose {
    glm::mat4 transform{1};  ///< From the layout's space to the batch's.
    float pixelsPerUnit = 1;
    /// Set when `transform` only moves and scales by `pixelsPerUnit`, to screen pixels: glyphs then meet them exactly.
    bool onPixelGrid = false;
};

/// Adds shadows, outlines and then faces to a batch that shows the atlas's texture.
/// `color` is for glyphs with none of their own; `tint` multiplies everything.
void appendText(Batch& batch, GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style, const Color& color,
                const Color& tint, const TextPose& pose);

/// The nearest of a few steps at or just above `scale`, so that text that keeps changing size reuses its glyphs.
float steppedScale(float scale);

/// Adds `area`, in the xy plane of `transform`, showing `source` of the batch's texture.
void appendRect(Batch& batch, const glm::mat4& transform, const Rect& area, const Rect& source, const Color& color);

}  // namespace engine
