#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// Something whose damage the aura leader can raise.
class JediChiefAuraEffectable {
public:
    virtual ~JediChiefAuraEffectable() = default;

    virtual bool AllowBuff() const = 0;
    /// Multiplies the damage by `percentBuff`, and shows a copy of `view`, until `timeEffect` seconds from now.
    virtual void AddEffect(float timeEffect, float percentBuff, const engine::SceneObject& view) = 0;
};

}  // namespace arkon
