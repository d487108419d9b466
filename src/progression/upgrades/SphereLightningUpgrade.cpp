#include "progression/upgrades/SphereLightningUpgrade.h"

#include "battle/weapons/WeaponSphere.h"
#include "core/settings/XMLTest.h"

namespace arkon {

namespace {

/// How many spheres a full tower pays for at level 1. Each further level adds one.
constexpr float kSpheresPerCharge = 7;

}  // namespace

void SphereLightningUpgrade::setSettings(const std::string& section) {
    Upgrade::setSettings(section);
    damageAdd = XMLTest::GetFloat(section, "DamageAdd");
    radiusAdd = XMLTest::GetFloat(section, "RadiusAdd");
    startDamage = sphere->damage;
    startRadius = sphere->radius;
}

void SphereLightningUpgrade::Call() {
    if (!Check()) return;
    const auto steps = static_cast<float>(level - 1);
    sphere->damage = startDamage + damageAdd * steps;
    sphere->radius = startRadius + radiusAdd * steps;
    sphere->percentMaxEnergy = 1 / (kSpheresPerCharge + steps);
}

}  // namespace arkon
