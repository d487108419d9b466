/*
 * Opens the field and schedules its closing a second early: Show(10) calls HideShield after 9
 * seconds, which also clears the level's shield flag.
 */
#include "specials/items/Shield.h"

#include "battle/level/Level.h"
#include "specials/items/ForceFieldParent.h"

namespace arkon {

constexpr float kWarningSeconds = 1;

void Shield::Show(float time) {
    forceFieldParent->ShowShield();
    callAfter(time - kWarningSeconds, &Shield::HideShield);
}

void Shield::HideShield() {
    Level::instance->isShieldSpecialWork = false;
    forceFieldParent->HideShield();
}

}  // namespace arkon
