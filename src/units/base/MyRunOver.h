#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class CharacterMover;
}

namespace arkon {

/// Moves its object ahead and turns it toward a target, by way of the corners of whatever stands in between.
/// It moves the transform: nothing stops it, and its height never changes.
class MyRunOver : public engine::Component {
public:
    engine::LayerMask layerCheck = 0;  ///< What counts as an obstacle.
    float speed = 10;
    float rotationSpeed = 10;

    void onCreate() override;
    void onUpdate() override;

    /// Sets off for `point`.
    void Find(glm::vec3 point);
    /// Heads for `point` without looking out for obstacles.
    void SetLookAt(glm::vec3 point);
    void Stop();
    void Resume();

    engine::Ref<engine::CharacterMover> Engine() const { return capsule; }

    /// Turns toward `point` from now on.
    void MoveToPoint(glm::vec3 point);

    /// The outermost corners to the right and to the left.
    struct Detours {
        glm::vec3 pp1;
        glm::vec3 pp2;
    };

    /// The check that runs every second while it moves.
    void CheckForward();
    /// Whether something stands between it and the target.
    bool ChecKTarget() const;
    /// Looks for a corner of the obstacles met that it can reach.
    void Go();
    Detours FindTwoPoints() const;
    /// Whether something blocks the line through `point`. If so, its corners become candidates too.
    bool CheckPoint(glm::vec3 point);

private:
    bool Probe(glm::vec3 to);

    engine::Ref<engine::CharacterMover> capsule;
    std::vector<glm::vec3> lv;  ///< The corners of the obstacles met in this check.
    glm::vec3 target{0};
    glm::vec3 pointToGo{0};
    glm::quat angleNeed = engine::kNoRotation;
    float distanseCheck = 100;
    bool targetEnd = true;  ///< Stopped.
};

}  // namespace arkon
