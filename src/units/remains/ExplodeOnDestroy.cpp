/*
 * Spawns the optional template at the object's position and rotation on destruction.
 */
#include "units/remains/ExplodeOnDestroy.h"

#include "battle/tower/ArkonScript.h"
#include "engine/scene/Template.h"

namespace arkon {

void ExplodeOnDestroy::onDestroy() {
    // No ArkonScript instance also counts as ending.
    const bool isGameEnding = !ArkonScript::instance || ArkonScript::instance->ShutDown();
    if (!explosion || isGameEnding) return;
    engine::instantiate(*explosion, {.position = object().position(), .rotation = object().rotation()});
}

}  // namespace arkon
