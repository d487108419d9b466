#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace arkon {

/// Draws a pulsing beam from its object to a point.
class LaserEffect : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<engine::ParticleSystem> flashPS;  ///< At the muzzle.
    engine::Ref<engine::ParticleSystem> rayWay;   ///< Motes that run along the beam.
    /// The template of the burn where it lands, which lingers after the beam; optional.
    engine::Ref<engine::ParticleSystem> burn;

    float laserWidth = 2.5f;
    float wMin = 4;
    float wMax = 10;
    float laserSpeed = 1;  ///< Width gained or lost in each frame.

    void ShootToTarget(glm::vec3 target);
    void Stop();

    void onCreate() override { Stop(); }
    void onUpdate() override;
    void onDestroy() override { EndBurn(); }

private:
    /// Whether the length makes up for the parent's scale.
    bool ScaleParent() const { return needScaleParent; }
    void SetScaleParent(bool need) { needScaleParent = need; }

    void EndBurn();

    engine::Ref<engine::ParticleSystem> burning;
    bool needScaleParent = true;
    bool growing = true;
    bool show = false;
};

}  // namespace arkon
