#pragma once

#include <memory>

#include "engine/physics/Body.h"

namespace engine {

class JointProxy;

/// How far a joint may turn from the pose in which it was connected, in degrees.
struct JointLimits {
    /// Swings up to `swing` away from its axis, and turns up to `twist` either way about it.
    static constexpr JointLimits ball(float swing, float twist) { return {swing, -twist, twist}; }
    /// Only turns about its axis.
    static constexpr JointLimits hinge(float least, float most) { return {0, least, most}; }

    constexpr bool isHinge() const { return swing == 0; }

    float swing = 0;
    float least = 0;
    float most = 0;
};

/// Pins the origin of its object's Body to another Body. It holds while both are simulated.
class Joint : public Component {
public:
    /// Takes the present poses of the two as the joint's resting pose. `axis` is in the world.
    void connect(Body& other, glm::vec3 axis, JointLimits limits);

    void onEnable() override;
    void onDisable() override;

private:
    friend class JointProxy;

    Ref<Body> other;
    JointLimits limits;
    glm::vec3 pivotInOther{0};
    glm::quat frameInOther = kNoRotation;
    glm::quat frameInOwn = kNoRotation;
    Transient<std::shared_ptr<JointProxy>> proxy;
};

}  // namespace engine
