/*
 * Works out rectangles from anchors, pivot and the parent's rectangle. Sizes are computed afresh
 * on each request, but the object's position is stored, so `anchorPoint` remembers which anchor
 * place it was last set against. After a change of size, layout or parent, followAnchors() moves
 * the object by the difference, and updateChildren() does so down the tree.
 */
#include "engine/canvas/CanvasRect.h"

#include <limits>

#include "engine/canvas/RectMath.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CanvasRect& CanvasRect::addChild(SceneObject& parent, std::string name, const Layout& layout) {
    auto& rect = parent.addChild(std::move(name)).add<CanvasRect>();
    rect.setLayout(layout);
    return rect;
}

void CanvasRect::setLayout(const Layout& layout) {
    anchorMin = layout.anchorMin;
    anchorMax = layout.anchorMax;
    pivot = layout.pivot;
    // Anchors and pivot must be set by now, as both calls below work from them. setOwnSize() comes
    // last and brings the children along.
    setAnchoredPosition(layout.position);
    setOwnSize(layout.size);
}

glm::vec2 CanvasRect::anchoredPosition() const {
    return glm::vec2(object().localPosition()) - anchorPoint;
}

void CanvasRect::setAnchoredPosition(glm::vec2 position) {
    followAnchors();
    // The children need no update: their anchors are measured from this pivot, which moves with
    // the object.
    object().setLocalPosition({anchorPoint + position, 0});
}

void CanvasRect::setOwnSize(glm::vec2 size) {
    ownSize_ = size;
    updateChildren();
}

Rect CanvasRect::rect() const {
    const glm::vec2 extent = size();
    return rectBetween(-pivot * extent, (1.0f - pivot) * extent);
}

glm::vec2 CanvasRect::size() const {
    if (anchorMin == anchorMax) return ownSize_;
    // In a parent 1000 wide, anchors 0 and 1 with an own size of -40 give 960. An axis whose
    // anchors coincide spans 0 and keeps its own size.
    return glm::max(sizeOf(parentRect()) * (anchorMax - anchorMin) + ownSize_, 0.0f);
}

Rect CanvasRect::screenRect() const {
    const Rect local = rect();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high = -low;
    // All four corners are needed, since a turned rectangle can have any of them outermost.
    for (const glm::vec2& share : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        const glm::vec2 corner = object().toWorld({pointIn(local, share), 0});
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return rectBetween(low, high);
}

bool CanvasRect::containsScreenPoint(glm::vec2 point) const {
    const glm::mat4& world = object().worldMatrix();
    const glm::mat2 axes(world);
    // An object scaled to nothing has no inverse, and no point lies on it.
    if (glm::determinant(axes) == 0) return false;
    return rect().contains(glm::inverse(axes) * (point - glm::vec2(world[3])));
}

void CanvasRect::onParentChanged(bool keptWorldPose) {
    // The local position already fits the new parent, so taking its anchor point as followed makes
    // the next call move nothing.
    if (keptWorldPose) anchorPoint = currentAnchorPoint();
    followAnchors();
    updateChildren();
}

void CanvasRect::followAnchors() {
    const glm::vec2 point = currentAnchorPoint();
    if (point == anchorPoint) return;
    // Adding the difference keeps offsets made by others. With the anchor at the right edge of a
    // centred parent growing from 800 to 1000, the point goes from 400 to 500 and the object moves
    // by 100.
    object().setLocalPosition(object().localPosition() + glm::vec3(point - anchorPoint, 0));
    anchorPoint = point;
}

glm::vec2 CanvasRect::currentAnchorPoint() const {
    return pointIn(parentRect(), glm::mix(anchorMin, anchorMax, pivot));
}

Rect CanvasRect::parentRect() const {
    const Ref<SceneObject> parent = object().parent();
    const Ref<CanvasRect> frame = parent ? parent->get<CanvasRect>() : nullptr;
    return frame ? frame->rect() : Rect{};
}

void CanvasRect::updateChildren() {
    for (const auto& child : object().children()) {
        // A child without a CanvasRect ends the descent, just as parentRect() asks the direct
        // parent alone.
        if (const Ref<CanvasRect> inner = child->get<CanvasRect>()) {
            inner->followAnchors();
            inner->updateChildren();
        }
    }
}

}  // namespace engine
