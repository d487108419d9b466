#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Camera;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace arkon {

/// What the battle energy does to the hub: it locks Next, offers a refill, and shows each gain and cost.
class BattleEnergyGauge : public engine::Component {
public:
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> refillButton;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> changeLabel;  ///< Drifts down from its parent's middle.
    engine::Ref<engine::ParticleSystem> addUranusTextPS;
    engine::Ref<engine::Camera> effectCamera;  ///< The one that draws the particles.

    void AllowBattle(bool allowed);
    void OfferRefill(bool offered);
    /// Does nothing while the hub's canvas is hidden.
    void ShowChange(std::string text);
};

}  // namespace arkon
