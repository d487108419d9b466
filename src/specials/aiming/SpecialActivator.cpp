/*
 * Parks items inactive under its own object and, when an item's delay is over, switches it on and
 * sets it free, unless it is gone or doomed by then.
 */
#include "specials/aiming/SpecialActivator.h"

#include "core/timing/UIAnimation.h"

namespace arkon {

void SpecialActivator::Add(engine::SceneObject& item, float delay) {
    item.setActive(false);
    item.setParent(object());
    const auto release = [item = engine::Ref(item)] {
        if (!item || item->isDoomed()) return;
        item->setActive(true);
        // A released item must leave this parent, or it would be destroyed along with the
        // activator after RemoveAfter.
        item->setParent(nullptr);
    };
    UIAnimation::DoCall(*this, release, delay);
}

}  // namespace arkon
