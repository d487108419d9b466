#pragma once

#include <vector>

#include "engine/canvas/Anchor.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/ScrollMotion.h"

namespace engine {

/// The component that a scroll view puts on each of its cells; a class derived from it holds the cell's parts.
class ScrollCell : public Component {
public:
    static constexpr int kNoItem = -1;

    /// The item that the cell shows now. Its object is named after it: "Cell0", "Cell1", ...
    int itemIndex() const { return itemIndex_; }

    /// Once, when the cell has been made.
    virtual void collectViews() {}

private:
    friend class ScrollView;

    int itemIndex_ = kNoItem;
};

/// How a scroll view arranges its cells. Items fill one line across the scrolling direction, then the next.
struct GridLayout {
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    int cellsPerLine = 1;  ///< 1 makes a list; 0 takes as many as fit.
    glm::vec2 cellSize;    ///< 0 across the scrolling direction shares out the view's breadth.
    glm::vec2 spacing;
    float padding = 0;  ///< Inside all four edges of the view.
};

/// A list or grid that scrolls by finger or wheel, in real time, and keeps cells only for the items in sight.
/// Derive from ItemView, which adds the items.
class ScrollView : public ClipArea {
public:
    ScrollView() { blocksTouches = true; }

    Ref<SceneObject> cellTemplate;  ///< A template or an inactive object, with a CanvasRect.
    GridLayout grid;
    Ref<CanvasRect> thumb;  ///< Optional; slides within its parent, which is hidden while everything is in sight.

    /// Brings the item's line to the start of the view, or as near as the end allows.
    void scrollTo(int itemIndex);
    /// Has every cell in sight filled again before the next drawing.
    void refreshCells() { state->stale = true; }
    /// False while the item is out of sight.
    Ref<ScrollCell> cellOf(int itemIndex) const;
    const ScrollMotion& motion() const { return state->motion; }

    // The canvas's side; movements are in screen pixels.
    void grab() { state->motion.grab(); }
    void drag(glm::vec2 movement);
    void release() { state->motion.release(); }
    void turnWheel(float notches);
    /// The part of a movement that would scroll; 0 while everything is in sight.
    float scrollingPart(glm::vec2 movement) const;

    void onLateUpdate() override;

private:
    /// Lengths along and across the scrolling direction.
    struct Measures;

    struct State {
        ScrollMotion motion;
        std::vector<Ref<ScrollCell>> cells;
        bool stale = false;
    };

    virtual int itemCount() const = 0;
    virtual ScrollCell& addCellComponent(SceneObject& cellObject) = 0;
    virtual void fillAnyCell(ScrollCell& cell) = 0;

    bool isVertical() const { return grid.direction == GridLayout::Direction::Vertical; }
    Measures measure() const;
    void showItems(int first, int end, const Measures& measures);
    ScrollCell& spareCell();
    void placeThumb(const Measures& measures);

    Transient<State> state;
};

}  // namespace engine
