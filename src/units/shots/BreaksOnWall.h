#pragma once

#include "core/Tags.h"
#include "engine/physics/Collider.h"

namespace arkon {

/// Ends a harmless projectile where it meets the wall or the shield.
class BreaksOnWall : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override {
        if (other.tag() == tags::kWall || other.tag() == tags::kShield) object().destroy();
    }
};

}  // namespace arkon
