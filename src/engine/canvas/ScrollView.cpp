/*
 * Shows a long list of items in a few cells, which are recycled as they scroll out of sight. Each
 * late update measures the grid, steps the motion, works out which lines are visible and has
 * showItems place and fill cells for them; the thumb follows last. The measuring is done across
 * and along the scrolling direction, so that one set of formulas serves vertical and horizontal
 * lists. Dragging, the wheel and scrollTo change only the motion, which the next late update turns
 * into cell positions.
 */
#include "engine/canvas/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kWheelStep = 140;  ///< Canvas units a notch.

/// Turns (x, y) into (across, along) the scrolling direction, and back.
glm::vec2 oriented(glm::vec2 value, bool vertical) {
    return vertical ? value : glm::vec2(value.y, value.x);
}

}  // namespace

/// In each pair, x lies across the scrolling direction and y along it.
struct ScrollView::Measures {
    glm::vec2 view;
    glm::vec2 cell;
    glm::vec2 pitch;      ///< From one cell to the next.
    glm::vec2 firstCell;  ///< Its centre, from the view's top-left corner before any scrolling.
    int cellsPerLine = 1;
    float range = 0;
};

void ScrollView::scrollTo(int itemIndex) {
    const Measures measures = measure();
    const int line = itemIndex / measures.cellsPerLine;
    // jumpTo clamps to the range, which may be out of date if items were added since the last late
    // update.
    state->motion.setRange(measures.range);
    state->motion.jumpTo(static_cast<float>(line) * measures.pitch.y);
}

Ref<ScrollCell> ScrollView::cellOf(int itemIndex) const {
    const auto found = std::ranges::find(state->cells, itemIndex, [](const auto& cell) { return cell->itemIndex(); });
    return found == state->cells.end() ? nullptr : *found;
}

void ScrollView::drag(glm::vec2 movement) {
    const float pixelsPerUnit = std::abs(object().worldScale().y);
    if (pixelsPerUnit > 0) state->motion.drag(scrollingPart(movement) / pixelsPerUnit);
}

void ScrollView::turnWheel(float notches) {
    state->motion.jumpTo(state->motion.offset() - notches * kWheelStep);
}

float ScrollView::scrollingPart(glm::vec2 movement) const {
    // Content that fits reports no movement, so a finger on it never starts to scroll and keeps
    // its press.
    if (state->motion.range() <= 0) return 0;
    return isVertical() ? movement.y : -movement.x;
}

void ScrollView::onLateUpdate() {
    const Measures measures = measure();
    ScrollMotion& motion = state->motion;
    // Done only on a change, as a jumpTo in each frame would cut off gliding and springing back.
    if (measures.range != motion.range()) {
        motion.setRange(measures.range);
        motion.jumpTo(motion.offset());
    }
    motion.step(realFrameTime());

    const float start = motion.offset() - grid.padding;
    const int firstLine = toInt(std::floor((start - measures.cell.y) / measures.pitch.y)) + 1;
    const int endLine = toInt(std::ceil((start + measures.view.y) / measures.pitch.y));
    showItems(std::max(firstLine * measures.cellsPerLine, 0), std::min(endLine * measures.cellsPerLine, itemCount()),
              measures);
    if (thumb) placeThumb(measures);
}

ScrollView::Measures ScrollView::measure() const {
    Measures measures{.view = oriented(canvasRect().size(), isVertical()),
                      .cell = oriented(grid.cellSize, isVertical())};
    const glm::vec2 spacing = oriented(grid.spacing, isVertical());
    // One spacing is added because n cells have n - 1 gaps: 320 units with cells of 100 and gaps
    // of 10 hold 330 / 110 = 3.
    const float breadth = measures.view.x - 2 * grid.padding + spacing.x;

    const int fitting = measures.cell.x > 0 ? toInt(breadth / (measures.cell.x + spacing.x)) : 1;
    measures.cellsPerLine = grid.cellsPerLine > 0 ? grid.cellsPerLine : std::max(fitting, 1);
    const auto perLine = static_cast<float>(measures.cellsPerLine);
    if (measures.cell.x <= 0) measures.cell.x = breadth / perLine - spacing.x;

    // At least 1, since onLateUpdate divides by it.
    measures.pitch = glm::max(measures.cell + spacing, 1.0f);
    measures.firstCell = {(measures.view.x - (perLine - 1) * measures.pitch.x) / 2, grid.padding + measures.cell.y / 2};
    const float lines = std::ceil(static_cast<float>(itemCount()) / perLine);
    // Ten items at three a line make four lines. With a pitch of 110, gaps of 10 and no padding
    // they take 430, so a view of 300 leaves 130 to scroll.
    measures.range = std::max(lines * measures.pitch.y - spacing.y + 2 * grid.padding - measures.view.y, 0.0f);
    return measures;
}

void ScrollView::showItems(int first, int end, const Measures& measures) {
    const bool stale = std::exchange(state->stale, false);
    // Cells out of range are freed before any are placed, so that the loop below can reuse them in
    // the same frame.
    for (const Ref<ScrollCell>& cell : state->cells) {
        if (cell->itemIndex_ == ScrollCell::kNoItem || (cell->itemIndex_ >= first && cell->itemIndex_ < end)) continue;
        cell->itemIndex_ = ScrollCell::kNoItem;
        cell->object().setName("SpareCell");
        cell->object().setActive(false);
    }

    const glm::vec2 topLeft = shareOf(Anchor::TopLeft);
    for (int index = first; index < end; ++index) {
        const Ref<ScrollCell> showing = cellOf(index);
        ScrollCell& cell = showing ? *showing : spareCell();
        const int line = index / measures.cellsPerLine;
        const glm::vec2 slot(index % measures.cellsPerLine, line);
        const glm::vec2 center = measures.firstCell + slot * measures.pitch - glm::vec2(0, state->motion.offset());
        cell.object().get<CanvasRect>()->setLayout({.anchorMin = topLeft,
                                                    .anchorMax = topLeft,
                                                    .position = oriented(center, isVertical()) * glm::vec2(1, -1),
                                                    .size = oriented(measures.cell, isVertical())});
        if (!showing) {
            // Set before the filling, because a cell's item is looked up through this index.
            cell.itemIndex_ = index;
            cell.object().setName(fmt::format("Cell{}", index));
            cell.object().setActive(true);
        }
        if (!showing || stale) fillAnyCell(cell);
    }
}

ScrollCell& ScrollView::spareCell() {
    if (const Ref<ScrollCell> spare = cellOf(ScrollCell::kNoItem)) return *spare;
    ScrollCell& cell = addCellComponent(instantiate(*cellTemplate, {.parent = object()}));
    state->cells.emplace_back(cell);
    cell.collectViews();
    return cell;
}

void ScrollView::placeThumb(const Measures& measures) {
    thumb->object().parent()->setActive(measures.range > 0);
    if (measures.range <= 0) return;

    const float length = measures.view.y + measures.range;
    // With a view of 300 and a range of 700, the offset 350 gives 0.35 to 0.65. Past either end
    // the clamping shortens the thumb.
    const float from = clamp01(state->motion.offset() / length);
    const float to = clamp01((state->motion.offset() + measures.view.y) / length);
    thumb->setLayout(isVertical() ? Layout{.anchorMin = {0, 1 - to}, .anchorMax = {1, 1 - from}}
                                  : Layout{.anchorMin = {from, 0}, .anchorMax = {to, 1}});
}

}  // namespace engine
