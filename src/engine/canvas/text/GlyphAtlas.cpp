/*
 * Packs glyph bitmaps into one texture and remembers where each went. A lookup that misses
 * rasterizes the glyph, reserves a place on a shelf of matching height, and writes the pixels
 * there. Shelves are stacked downwards and filled from left to right; space is regained only by
 * dropping all entries at once.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/RectMath.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
constexpr int kCrowdedHeight = kSide * 3 / 4;
constexpr int kShelfStep = 8;  ///< Shelf heights are multiples of this, so that similar glyphs share one.
constexpr int kMargin = 2;     ///< Clear pixels round a glyph; the inner ring is drawn, for a soft edge when scaled.
const Pixel kClear(255, 255, 255, 0);

}  // namespace

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
    if (!texture_) texture_ = std::make_shared<Texture>(glm::ivec2(kSide), kClear);
    return texture_;
}

const GlyphAtlas::Glyph& GlyphAtlas::find(const std::shared_ptr<Font>& font, const GlyphRequest& request) {
    // Blank glyphs and those without room are remembered too, so they aren't rasterized at each
    // lookup. Map nodes don't move, so a returned reference holds until `makeRoom` clears the map.
    const auto [entry, isNew] = glyphs[font].try_emplace(request);
    if (isNew) entry->second = store(font->rasterize(request));
    return entry->second;
}

void GlyphAtlas::makeRoom() {
    if (usedHeight() <= kCrowdedHeight) return;
    // The old pixels may stay in the texture: `store` writes whole blocks, margins included, over
    // them.
    glyphs.clear();
    shelves.clear();
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    const std::optional<glm::ivec2> corner = bitmap.coverage.empty() ? std::nullopt : reserve(size);
    if (!corner) return {};

    std::vector<Pixel> block(size.x * size.y, kClear);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            block[(y + kMargin) * size.x + x + kMargin].a = bitmap.coverage[y * bitmap.size.x + x];
        }
    }
    texture()->write(*corner, size, block);

    // The glyph and its inner ring. A 10 by 12 bitmap with its top left at (1, 9) is drawn 12 by
    // 14, from (0, -4) to (12, 10).
    const glm::ivec2 drawn = bitmap.size + 2;
    const glm::ivec2 low = bitmap.topLeft + glm::ivec2(-1, 1 - drawn.y);
    const glm::ivec2 topLeft = *corner + kMargin - 1;
    // Bitmap rows run down but the area's y runs up, so the source starts at the lower edge.
    return {rectBetween(low, low + drawn), rectBetween(texture_->uvAt(topLeft + glm::ivec2(0, drawn.y)),
                                                       texture_->uvAt(topLeft + glm::ivec2(drawn.x, 0)))};
}

std::optional<glm::ivec2> GlyphAtlas::reserve(glm::ivec2 size) {
    // Rounds up to the step: 21 becomes 24, and 16 stays 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& open) { return open.height == height && open.used + size.x <= kSide; });
    if (shelf == shelves.end()) {
        if (usedHeight() + height > kSide || size.x > kSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {.top = usedHeight(), .height = height});
    }
    // Yields the old end of the shelf as x while moving the end past the new block.
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace engine
