#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// Holds an aimed special's items, switched off, and lets each go when its turn comes. Times are game time.
class SpecialActivator : public engine::Component {
public:
    void Add(engine::SceneObject& item, float delay);
    void RemoveAfter(float delay) { object().destroy(delay); }
};

}  // namespace arkon
