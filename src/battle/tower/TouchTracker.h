#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

class WeaponArkonParent;

/// One finger's shot: makes the weapon, aims it at whatever lies under the finger, and ends it.
class TouchTracker {
public:
    /// Fires `weap`, or the sphere for a triple tap. `mask` holds the layers that can be aimed at.
    TouchTracker(const engine::Touch& firstTouch, engine::Ref<WeaponArkonParent> weap, engine::LayerMask mask);
    /// The same for the mouse or a key.
    TouchTracker(glm::vec2 mousePos, engine::Ref<WeaponArkonParent> weap, engine::LayerMask mask);

    int fingerId = 0;

    /// Served in this frame. A tracker that isn't is ended.
    bool IsDirty() const { return isDirty; }
    void Clean() { isDirty = false; }
    void UpdateIt(glm::vec2 screenPoint);
    void End();

private:
    void Begin(glm::vec2 screenPoint, engine::Ref<WeaponArkonParent> weap);
    /// A triple tap's sphere, which is not added to the tower's count of shots.
    void BeginSphere(glm::vec2 screenPoint);
    /// With `tracked`, the copy is told that a touch fired it.
    void Fire(const WeaponArkonParent& weap, glm::vec3 target, bool tracked);
    std::optional<glm::vec3> PointUnder(glm::vec2 screenPoint) const;

    engine::LayerMask mask;
    engine::Ref<WeaponArkonParent> lightning;
    bool controllable = false;
    bool isDirty = false;
};

}  // namespace arkon
