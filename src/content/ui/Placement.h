#pragma once

#include "engine/canvas/CanvasRect.h"

// Where a widget goes in its parent. Offsets run right and up; every widget scales about its centre.
namespace arkon::content {

using engine::Anchor;
using engine::Edges;
using engine::Layout;

/// The widget's own `anchor` point lies at `offset` from the parent's: `at(Anchor::TopRight, {-40, -40}, size)`.
Layout at(Anchor anchor, glm::vec2 offset, glm::vec2 size);
Layout centered(glm::vec2 size, glm::vec2 offset = {});

/// Fills the parent but for the margins: left, top, right, bottom.
Layout stretched(Edges margins = {});
/// Fills the part of the parent between two shares of it, from (0, 0) at the bottom left to (1, 1).
Layout between(glm::vec2 low, glm::vec2 high, Edges margins = {});

/// Strips of a fixed thickness along one side of the parent.
Layout alongTop(float height, Edges margins = {});
Layout alongBottom(float height, Edges margins = {});
Layout alongLeft(float width, Edges margins = {});
Layout alongRight(float width, Edges margins = {});

/// Cell `index` of the parent cut into equal cells with gaps between them, counted in rows from the top left.
Layout inGrid(int index, int columns, int rows, glm::vec2 gap = {});

}  // namespace arkon::content
