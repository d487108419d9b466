/*
 * Turns the object a fixed step at each GUI call and keeps its own count of the angle, reversing
 * near the end of a swing.
 */
#include "specials/aiming/SpecialTouchMark.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {

constexpr float kTurnBackWithin = 10;  ///< Degrees from the end of a swing.

void SpecialTouchMark::onGui() {
    const float step = speedRotate * engine::kPhysicsStep;
    object().rotate({0, 0, step});
    angle += step;
    if (std::abs(angle - angleTo) < kTurnBackWithin) NewAngleTo();
}

// The first call, from onCreate, turns a speed of -60 into 60 and sets the goal to 180. The next
// comes once the angle passes 170, counts it as 180 and heads back to 0.
void SpecialTouchMark::NewAngleTo() {
    outward = !outward;
    angle = angleTo;
    angleTo += outward ? rotateAngle : -rotateAngle;
    speedRotate = -speedRotate;
}

void SpecialTouchMark::SetTex(std::shared_ptr<engine::Texture> tex) {
    object().get<engine::Renderer>()->material()->setTexture("_MainTex", std::move(tex));
}

}  // namespace arkon
