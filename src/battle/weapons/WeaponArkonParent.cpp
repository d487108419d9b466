/*
 * Loads a weapon's damage from the settings and treats a missing tower the same as a closing game.
 */
#include "battle/weapons/WeaponArkonParent.h"

#include "battle/tower/ArkonScript.h"
#include "core/settings/XMLTest.h"

namespace arkon {

void WeaponArkonParent::setSettings(const std::string& name) {
    damage = XMLTest::GetFloat(name, "Power");
}

bool WeaponArkonParent::IsGameRunning() {
    return ArkonScript::instance && !ArkonScript::instance->ShutDown();
}

}  // namespace arkon
