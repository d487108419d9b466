#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a rectangle lies in its parent's. Lengths are in canvas units, x right and y up.
struct Layout {
    glm::vec2 anchorMin{0.5f};  ///< Shares of the parent; where min and max differ, the rectangle stretches with it.
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};  ///< The share of the rectangle at which its object stands, and about which it scales.
    glm::vec2 position;     ///< Of the pivot, from its place between the anchors.
    glm::vec2 size;         ///< Added to the span of the anchors.
};

/// Gives an object on a canvas its rectangle. The object's own pose stays in charge, so anything that moves, scales
/// or turns an object does so to the rectangle; its world position is in screen pixels from the bottom-left corner.
class CanvasRect : public Component {
public:
    /// Adds a child with a rectangle.
    static CanvasRect& addChild(SceneObject& parent, std::string name, const Layout& layout);

    void setLayout(const Layout& layout);

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);
    /// The whole size where the anchors coincide; see Layout::size.
    glm::vec2 ownSize() const { return ownSize_; }
    void setOwnSize(glm::vec2 size);

    /// In the object's own space, where the pivot is the origin.
    Rect rect() const;
    glm::vec2 size() const;
    /// The upright bounds on the screen, in pixels from the bottom-left corner.
    Rect screenRect() const;
    bool containsScreenPoint(glm::vec2 point) const;

    void onEnable() override { followAnchors(); }
    void onParentChanged(bool keptWorldPose) override;

private:
    /// Moves the object by as much as its anchors have moved.
    void followAnchors();
    glm::vec2 currentAnchorPoint() const;
    Rect parentRect() const;
    void updateChildren();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 ownSize_;
    glm::vec2 anchorPoint;  ///< In the parent's space, as last followed.
};

}  // namespace engine
