#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace arkon {

/// The eight passive upgrades round the hub's tower, each with its level. They are its object's children, in order.
class StatIcons : public engine::Component {
public:
    static inline const engine::Color statsInfoTextColor = engine::rgb(0x3160B0);

    /// Also has the icons fly in from behind the tower.
    void RefreshStatsInfo();
    /// `screenPoint` is in pixels.
    void CenterOn(glm::vec2 screenPoint);

private:
    void SetDepth(float depth);
};

}  // namespace arkon
