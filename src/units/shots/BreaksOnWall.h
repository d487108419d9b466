#pragma once

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

namespace arkon {

/// Ends a harmless projectile where it meets the wall or the shield.
class BreaksOnWall : public engine::Component {
public:
    engine::Ref<engine::Template> impact;  ///< Optional.

    void onTriggerEnter(engine::Collider& other) override {
        if (other.tag() != tags::kWall && other.tag() != tags::kShield) return;
        if (impact) engine::instantiate(*impact, {.position = object().position()});
        object().destroy();
    }
};

}  // namespace arkon
