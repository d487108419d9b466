/*
 * Turns application pause events into Pause(1), but skips them while the panel is open, since
 * Pause would then close it.
 */
#include "specials/hud/IphoneAction.h"

#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon {

void IphoneAction::onApplicationPause(bool /*paused*/) {
    if (!SpecialsMenu3d::instance->create) LevelUIController::instance->Pause(1);
}

}  // namespace arkon
