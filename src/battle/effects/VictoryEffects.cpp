/*
 * Schedules each firework separately, with a random delay of 1 to 4 seconds.
 */
#include "battle/effects/VictoryEffects.h"

#include "core/timing/UIAnimation.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"

namespace arkon {

void VictoryEffects::ShowFireworks() {
    for (const auto& firework : fireworks) {
        // Captures the firework by value because the call comes after the loop has ended; the
        // random offset is likewise drawn only at launch.
        const auto setOff = [this, firework] {
            const glm::ivec3 offset{0, engine::looksRandom().whole(0, 99), engine::looksRandom().whole(-300, 299)};
            engine::instantiate(*firework,
                                {.position = baseFireworksPos + glm::vec3(offset), .rotation = engine::kNoRotation});
        };
        UIAnimation::DoCall(*this, setOff, engine::looksRandom().real(1, 4));
    }
}

}  // namespace arkon
