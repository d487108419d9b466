#pragma once

#include "battle/effects/SkinLook.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

/// The sparks at a bolt's end: of one kind on an enemy, of another on the ground.
class LightningSparksControl : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> missSparks;
    engine::Ref<engine::ParticleSystem> hitSparks;

    bool IsHitted() const { return hitted; }
    void ShowHit(bool hit);
    /// Stops the sparks, and destroys the object a tenth of a second later.
    void LeftToShow();

private:
    bool hitted = false;
};

/// Tints the particles on its object with the skin's colour.
class LightningHitGlow : public engine::Component {
public:
    SkinLook<engine::Color> colors{{0, 0, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}};

    void onStart() override;
};

}  // namespace arkon
