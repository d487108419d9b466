/*
 * Walks an object tree depth first, parents before children, and gives the visitor each enabled
 * element with its object's rectangle and what has been passed down; an inactive object ends its
 * branch, while one without a CanvasRect is just stepped over.
 */
#include "engine/canvas/ElementWalk.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class Visitor>
void forEachElement(const SceneObject& object, const Visitor& visit) {
    for (const auto& component : object.components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->enabled()) visit(*element);
    }
}

void walk(SceneObject& object, Inherited inherited, const ElementVisitor& visit) {
    if (!object.active()) return;
    if (const Ref<CanvasRect> rect = object.get<CanvasRect>()) {
        // Passing down finishes first, so each visit sees what all of the object's enabled
        // elements add, whatever their order.
        forEachElement(object, [&](const Element& element) { element.passDown(inherited); });
        forEachElement(object, [&](Element& element) { visit(element, *rect, inherited); });
    }
    for (const auto& child : object.children()) walk(*child, inherited, visit);
}

}  // namespace

void walkElements(SceneObject& root, const ElementVisitor& visit) {
    walk(root, {}, visit);
}

}  // namespace engine
