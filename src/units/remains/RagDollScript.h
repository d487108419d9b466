#pragma once

#include <memory>

#include "units/remains/IDeathView.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace arkon {

/// A limp body. It ends when it hits the ground or the wall, or when its time is up.
class RagDollScript : public engine::Component, public IDeathView {
public:
    float time = 5;  ///< Seconds that it lasts.
    bool rotate = true;
    bool done = false;  ///< It has ended, or must not end by touching anything.

    engine::Ref<engine::Template> detonator;          ///< With this view it ends in a blast.
    engine::Ref<engine::SceneObject> whereDetonator;  ///< Optional.
    bool bloodExplosion = false;
    bool iceExplosion = false;

    engine::Ref<engine::Renderer> rnd;  ///< What BeginPhase fades.
    bool isDissovle = false;
    engine::Ref<engine::Renderer> sknMeshRenderer;
    std::shared_ptr<engine::Material> dissolveMat;
    engine::Ref<engine::SceneObject> helpBone;

    void onStart() override;
    void onUpdate() override { OnUpdate(); }
    void onCollisionEnter(const engine::Collision& collision) override;

    bool IsStart() const override { return showDeath; }
    bool Dead() const override { return done; }
    engine::SceneObject& DeathView() const override { return object(); }
    void ShowDeath() override { StartRagDoll(); }
    void Die() override;

    void SetDone(bool dn) { done = dn; }
    /// Fades away, and goes with no effect.
    void BeginPhase();
    /// Starts it as a body that lies where it falls until it has faded.
    void Collapse();

protected:
    virtual void OnUpdate();

private:
    /// The point that a rescuer holds.
    engine::SceneObject& HelpBoneConntector() const { return helpBone ? *helpBone : object(); }
    void StartRagDoll();
    void EndRagDoll();

    void CheckHeight();
    void Detonate() const;

    bool rotateMem = false;
    bool showDeath = false;
};

}  // namespace arkon
