/*
 * Starts an aircraft far enough behind a point that steady forward flight carries it over on time.
 */
#include "specials/items/Bomber.h"

#include "battle/damage/XTime.h"

namespace arkon {

void Bomber::CrossOver(glm::vec3 point, float seconds) {
    object().setPosition(point + engine::kUp * altitude - object().forward() * (speed * seconds));
    // At speed 850 and 2 seconds it starts 1700 units back and lasts 5 seconds.
    object().destroy(2.5f * seconds);
}

void Bomber::onUpdate() {
    object().moveLocal(engine::kForward * (speed * XTime::DeltaTime()));
}

}  // namespace arkon
