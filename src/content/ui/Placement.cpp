/*
 * Turns requests for a place in the parent into a Layout of anchors, centre position and size.
 * Every function ends in `at`, for a fixed size at one point, or in `between`, for a span of the
 * parent.
 */
#include "content/ui/Placement.h"

namespace arkon::content {

Layout at(Anchor anchor, glm::vec2 offset, glm::vec2 size) {
    const glm::vec2 share = engine::shareOf(anchor);
    // The position is that of the centre: at the top right, offset {-40, -40} and size {200, 100}
    // give {-140, -90}.
    return {.anchorMin = share, .anchorMax = share, .position = offset + (0.5f - share) * size, .size = size};
}

Layout centered(glm::vec2 size, glm::vec2 offset) {
    return at(Anchor::Center, offset, size);
}

Layout stretched(Edges margins) {
    return between({0, 0}, {1, 1}, margins);
}

Layout between(glm::vec2 low, glm::vec2 high, Edges margins) {
    const glm::vec2 lowMargin(margins.left, margins.bottom);
    const glm::vec2 highMargin(margins.right, margins.top);
    return {.anchorMin = low,
            .anchorMax = high,
            .position = (lowMargin - highMargin) / 2.0f,
            .size = -(lowMargin + highMargin)};
}

Layout alongTop(float height, Edges margins) {
    // Replaces the caller's bottom margin. Height 100 and top 10 give -110, from which `between`
    // gets a size of 100 centred 60 below the edge.
    margins.bottom = -(margins.top + height);
    return between({0, 1}, {1, 1}, margins);
}

Layout alongBottom(float height, Edges margins) {
    margins.top = -(margins.bottom + height);
    return between({0, 0}, {1, 0}, margins);
}

Layout alongLeft(float width, Edges margins) {
    margins.right = -(margins.left + width);
    return between({0, 0}, {0, 1}, margins);
}

Layout alongRight(float width, Edges margins) {
    margins.left = -(margins.right + width);
    return between({1, 0}, {1, 1}, margins);
}

Layout inGrid(int index, int columns, int rows, glm::vec2 gap) {
    // Index 4 in 3 columns and 2 rows is column 1, row 0 from the bottom.
    const int rowFromBottom = rows - 1 - index / columns;
    const glm::vec2 cell(index % columns, rowFromBottom);
    const glm::vec2 low = cell / glm::vec2(columns, rows);
    const glm::vec2 high = (cell + 1.0f) / glm::vec2(columns, rows);
    // Each cell gives up the same share of the gaps, and none at the parent's edges.
    return between(low, high, {gap.x * low.x, gap.y * (1 - high.y), gap.x * (1 - high.x), gap.y * low.y});
}

}  // namespace arkon::content
