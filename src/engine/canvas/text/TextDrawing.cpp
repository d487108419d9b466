/*
 * Turns a finished layout into textured quads, going over its glyphs once for each layer: shadow,
 * outline, then face. For each glyph a layer picks a raster size from the pose, fetches the
 * picture from the atlas and places it. Sizes, outlines and pen positions are rounded to coarse
 * steps, so that nearly equal glyphs share a picture in the atlas.
 */
#include "engine/canvas/text/TextDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectMath.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/Batch.h"

namespace engine {
namespace {

constexpr float kLargestGlyph = 192;  ///< Pixels; larger text is magnified.
constexpr float kPenPositions = 3;    ///< Within a pixel, so that letter spacing stays even.
constexpr float kStepsPerDoubling = 2;
constexpr float kToleratedMagnification = 0.3f;  ///< Of a step.

float toQuarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

/// Draws one layer of a text: its shadow, its outline or its face.
struct Layer {
    Batch& batch;
    GlyphAtlas& atlas;
    const std::shared_ptr<Font>& font;
    const TextPose& pose;
    float outline = 0;
    glm::vec2 offset;

    void append(const PlacedGlyph& placed, const Color& color) const {
        const float wanted = placed.size * pose.pixelsPerUnit;
        const float size = toQuarters(std::clamp(wanted, 1.0f, kLargestGlyph));
        // The outline is a share of the glyph size: 0.05 at 32 pixels is 1.6, rounded to 1.5.
        GlyphRequest request{.code = placed.code, .size = size, .outline = toQuarters(outline * size)};

        glm::mat4 transform = pose.transform;
        glm::vec2 pen = placed.pen + offset * placed.size;
        // Brings the picture back to layout size, whatever size it was rasterized at; text above
        // the limit is enlarged by this.
        float unitsPerPixel = placed.size / size;
        // Snaps the pen to whole rows and thirds of a column. At x = 10.4 the nearest third is 31,
        // so the pen goes to 10 and the picture is made with a shift of 1/3.
        if (pose.onPixelGrid && wanted <= kLargestGlyph) {
            const glm::vec2 onScreen = transform * glm::vec4(pen, 0, 1);
            const float x = std::round(onScreen.x * kPenPositions);
            pen = {std::floor(x / kPenPositions), std::round(onScreen.y)};
            request.shift = (x - pen.x * kPenPositions) / kPenPositions;
            // The pen is in screen pixels from here on, so the pose's transform mustn't be applied
            // again.
            transform = glm::mat4(1);
            unitsPerPixel = 1;
        }

        const GlyphAtlas::Glyph& glyph = atlas.find(font, request);
        const Rect area = rectBetween(pen + pointIn(glyph.area, {0, 0}) * unitsPerPixel,
                                      pen + pointIn(glyph.area, {1, 1}) * unitsPerPixel);
        // Spaces, and glyphs the atlas had no room for, end here.
        if (area.width > 0) appendRect(batch, transform, area, glyph.source, color);
    }
};

}  // namespace

void appendText(Batch& batch, GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style, const Color& color,
                const Color& tint, const TextPose& pose) {
    const std::shared_ptr<Font> font = style.face();
    if (!font) return;
    const auto faceColor = [&](const PlacedGlyph& glyph) {
        return tint * (glyph.color ? withAlpha(*glyph.color, glyph.color->a * color.a) : color);
    };
    // What lies behind the face fades faster than it, or it would show through and darken it.
    const auto appendBacking = [&](const Color& backing, glm::vec2 offset) {
        // The shadow is grown by the outline as well, so it matches the outlined shape.
        const Layer layer{batch, atlas, font, pose, style.outline, offset};
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const float alpha = faceColor(glyph).a;
            // A face at alpha 0.5 leaves the backing a quarter of its own alpha. The tint's alpha
            // is already in `alpha`, so the product's alpha is replaced.
            layer.append(glyph, withAlpha(backing * tint, backing.a * alpha * alpha));
        }
    };

    if (style.shadow != glm::vec2(0)) appendBacking(style.shadowColor, style.shadow);
    if (style.outline > 0) appendBacking(style.outlineColor, {});
    // Faces come after the backing of the whole text, so a letter's outline can't cover its
    // neighbour's face.
    const Layer face{batch, atlas, font, pose};
    for (const PlacedGlyph& glyph : layout.glyphs) face.append(glyph, faceColor(glyph));
}

// Rounds a positive scale to a power of the square root of 2, so text that is slowly approached
// needs new glyphs only now and then. A scale of 5 becomes about 5.66, while 4.4 falls within the
// tolerance and becomes 4, slightly magnified.
float steppedScale(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling - kToleratedMagnification) / kStepsPerDoubling);
}

void appendRect(Batch& batch, const glm::mat4& transform, const Rect& area, const Rect& source, const Color& color) {
    // The same shares pick the point in both rectangles, which keeps picture and area aligned.
    const auto corner = [&](float x, float y) {
        return BatchVertex{transform * glm::vec4(pointIn(area, {x, y}), 0, 1), pointIn(source, {x, y}), color};
    };
    batch.quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

}  // namespace engine
