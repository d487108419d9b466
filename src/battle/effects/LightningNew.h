#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace arkon {

/// Draws a crackling bolt along its object's +z: a white core in a glow of the skin's colour. Whoever owns it turns
/// the object toward the target.
class LightningNew : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> selfRenderer;  ///< The core.
    engine::Ref<engine::LineRenderer> lightningGlowObject;
    engine::Ref<engine::ParticleSystem> forks;  ///< Born all along the bolt; optional.

    int meshDetail = 10;    ///< Segments per 40 units of length.
    float random = 1;       ///< The farthest that a point strays sideways.
    float smoothness = 50;  ///< Units of length per repeat of the texture.
    int fps = 13;           ///< New shapes per second.

    float lightningThickness = 2;
    float lightningThicknessHit = 8;
    int glowWidth = 5;
    int glowWidthHit = 20;

    engine::Color lightningColor{1};
    engine::Color redArmyColor{1, 0, 0, 1};
    engine::Color blackSkinColor{1, 0, 1, 1};

    void onCreate() override;

    /// From its next shape on, the bolt is as long as the way to `target`.
    void Refresh(glm::vec3 target);
    void Show();
    void SetForceHit();
    void SetForceNormal();

private:
    void Cycle();

    float dist = 0;
    int detail = 0;
};

}  // namespace arkon
