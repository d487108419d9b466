#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Keeps a unit's blob shadow, which is a child of the unit, on the ground below it.
class ShadowMy : public engine::Component {
public:
    bool update =
        false;  ///< Follows every frame and shrinks as the unit rises; otherwise only follows, and less often.
    float scaleX = 5;
    float scaleZ = 5;
    float heightUp = 4;                       ///< Above the foot of the tower.
    engine::Ref<engine::SceneObject> parent;  ///< With `update` and `parentSet`, followed in place of the unit.
    bool parentSet = false;
    bool rotateAngle = true;  ///< Stays unturned, however the unit turns.

    void onStart() override;
    void onUpdate() override;

private:
    void LieBelow(const engine::SceneObject& followed);
    void ScaleByHeight(float dist);
};

}  // namespace arkon
