#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}  // namespace engine

namespace arkon {

/// Swings a mark's visual back and forth about its own z. It does so in a pause too, which is when marks are seen.
class SpecialTouchMark : public engine::Component {
public:
    float speedRotate = -60;  ///< Degrees for each second of physics steps; the sign is the direction.
    float rotateAngle = 180;  ///< The width of a swing.

    void onCreate() override { NewAngleTo(); }
    void onGui() override;

    void SetTex(std::shared_ptr<engine::Texture> tex);

private:
    /// Turns back.
    void NewAngleTo();

    float angle = 0;
    float angleTo = 0;
    bool outward = false;
};

}  // namespace arkon
