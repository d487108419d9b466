#pragma once

#include "battle/effects/IActivable.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Renderer;
}

namespace arkon {

/// A pooled flying part: it spins until it lands, fades and goes back to its pool.
class JointLife : public engine::Component, public IActivable {
public:
    /// Of the solid parts, which an explosion nearby can push.
    static constexpr std::string_view kPartTag = "HeadArmLegs";

    float time = 5;  ///< Seconds that it is out.
    bool rotate = true;
    engine::Ref<engine::Template> detonator;  ///< Left where it ends.
    engine::Ref<engine::Renderer> rnd;        ///< What fades.

    void onUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    bool Active() const override { return object().active(); }
    void SetActive(bool active) override { object().setActive(active); }
    glm::vec3 Position() const override { return object().position(); }
    void SetPosition(glm::vec3 position) override { object().setPosition(position); }
    void Activate(glm::vec3 position) override;
    void DeActivate() override;

protected:
    virtual void CheckHeight();

    bool rotateMem = false;  ///< Spinning now.

private:
    void BeginPhase();
    /// Ends the fade and the wait for the pool.
    void Refresh();
};

}  // namespace arkon
