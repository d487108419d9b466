/*
 * Gives a body a random level velocity and spin each time it is enabled, so a reused body doesn't
 * keep its old motion.
 */
#include "battle/effects/Scatter.h"

#include "engine/math/Random.h"
#include "engine/physics/Body.h"

namespace arkon {
namespace {

constexpr float kTumble = 540;  ///< Degrees per second.

}  // namespace

void Scatter::onEnable() {
    engine::Random& random = engine::rulesRandom();
    // A point within the unit circle also varies the speed, from 0 up to the limit.
    const glm::vec2 way = random.inCircle() * speed;
    engine::Body& body = *object().get<engine::Body>();
    body.setVelocity({way.x, 0, way.y});
    body.setAngularVelocity(random.onSphere() * kTumble);
}

}  // namespace arkon
