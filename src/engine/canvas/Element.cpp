/*
 * Passes fading, touch locks and clipping down the element tree; each level can narrow what it
 * inherits but not widen the clip or restore touches.
 */
#include "engine/canvas/Element.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/RectMath.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CanvasRect& Element::canvasRect() const {
    return *object().get<CanvasRect>();
}

void ElementGroup::passDown(Inherited& inherited) const {
    inherited.tint.a *= alpha;
    inherited.touchable = inherited.touchable && touchable;
}

void ClipArea::passDown(Inherited& inherited) const {
    // Uses upright bounds, so a turned area clips to the box around it.
    const Rect area = canvasRect().screenRect();
    inherited.clip = inherited.clip ? overlapOf(*inherited.clip, area) : area;
}

}  // namespace engine
