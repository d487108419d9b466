/*
 * Works out which rectangles show which parts of a sprite, and hands them to the brush. patches()
 * rules out what would show nothing, then either cuts the filled area into nine slices or yields a
 * single patch. Filling shortens only the area of a sliced sprite, but cuts area and source alike
 * for a single patch.
 */
#include "engine/canvas/Image.h"

#include <array>

#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/RectMath.h"

namespace engine {
namespace {

/// The part of `whole` that a fill leaves.
Rect filledPart(const Rect& whole, float fill, Anchor from) {
    const glm::vec2 side = shareOf(from);
    // On an axis where the side is 0.5 the fill has no say. With side (0, 0.5) and fill 0.25, a
    // 200 by 100 rectangle keeps the 50 by 100 at its left edge.
    const glm::vec2 share(side.x == 0.5f ? 1 : fill, side.y == 0.5f ? 1 : fill);
    return alignIn(whole, sizeOf(whole) * share, side);
}

std::vector<Patch> nineSlices(const Rect& area, const Sprite& sprite, float borderScale) {
    // Rims of 30 and 30 in an area 40 wide get the scale 40 / 60, so each takes 20 and the middle
    // column has no width left. Taking at least 1 for their sum avoids dividing by zero on an axis
    // without rims.
    const glm::vec2 lowRim(sprite.border.left, sprite.border.bottom);
    const glm::vec2 highRim(sprite.border.right, sprite.border.top);
    // Where the rims don't fit, they give way together.
    const glm::vec2 scale = glm::min(sizeOf(area) / glm::max(lowRim + highRim, 1.0f), borderScale);

    const glm::vec2 low = pointIn(area, {0, 0});
    const glm::vec2 high = pointIn(area, {1, 1});
    const std::array cuts{low, low + lowRim * scale, high - highRim * scale, high};
    const std::array sourceCuts{glm::vec2(0), lowRim / sprite.size(), 1.0f - highRim / sprite.size(), glm::vec2(1)};

    std::vector<Patch> slices;
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<glm::vec2, 4>& at) {
                return rectBetween({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            const Rect slice = cell(cuts);
            if (slice.width > 0 && slice.height > 0) slices.push_back({slice, cell(sourceCuts)});
        }
    }
    return slices;
}

Patch keepShape(const Rect& area, glm::vec2 spriteSize, Image::Fit fit) {
    const glm::vec2 middle(0.5f);
    const glm::vec2 stretch = sizeOf(area) / spriteSize;
    if (fit == Image::Fit::Contain) return {alignIn(area, spriteSize * std::min(stretch.x, stretch.y), middle)};
    // Cover keeps the area and trims the source. A 100 by 100 sprite in a 200 by 100 area has the
    // stretch (2, 1), so the share (1, 0.5) shows the middle half of its height.
    return {area, alignIn({0, 0, 1, 1}, stretch / std::max(stretch.x, stretch.y), middle)};
}

}  // namespace

std::vector<Patch> Image::patches() const {
    const Rect area = canvasRect().rect();
    const float share = clamp01(fill);
    if ((!sprite && fit != Fit::Solid) || share == 0 || area.width <= 0 || area.height <= 0) return {};
    if (fit == Fit::Stretch && sprite.border != Edges{}) {
        return nineSlices(filledPart(area, share, fillFrom), sprite, borderScale);
    }

    const Patch whole = fit == Fit::Contain || fit == Fit::Cover ? keepShape(area, sprite.size(), fit) : Patch{area};
    return {{filledPart(whole.area, share, fillFrom), filledPart(whole.source, share, fillFrom)}};
}

void Image::paint(Brush& brush) const {
    if (color().a <= 0) return;
    const std::shared_ptr<Texture> texture = fit == Fit::Solid ? nullptr : sprite.texture;
    for (const Patch& patch : patches()) brush.patch(patch, texture, color(), material);
}

}  // namespace engine
