/*
 * Turns the power level into damage, energy cost and looks for every lightning template. Call and
 * CallSkinUpgrade share the strength formula but shape the glow and the stray differently, so the
 * look depends on which of them ran last.
 */
#include "progression/upgrades/IDamageUpgrade.h"

#include <algorithm>

#include "battle/effects/LightningNew.h"
#include "battle/weapons/WeaponLightning.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "progression/upgrades/Medals.h"

namespace arkon {

namespace {

constexpr int kLevelsPerStrand = 5;
constexpr int kLastLook = 14;  ///< Higher levels look like this one: three strands at their thickest.
constexpr int kStartGlow = 12;
constexpr int kWidestGlow = 20;
constexpr int kStartThickness = 4;
constexpr float kWildestStray = 5;

}  // namespace

void IDamageUpgrade::setSettings(const std::string& section) {
    Upgrade::setSettings(section);
    damageAddForLevel = XMLTest::GetFloat(section, "DamageAdd");
    energyCostAddForLevel = XMLTest::GetFloat(section, "EnergyCostAdd");
    // Without templates there is nothing to read, and front() on an empty vector is undefined.
    if (upgradeItem.empty()) return;
    startDamage = upgradeItem.front()->Damage();
    startEnergyCost = upgradeItem.front()->energyCost;
}

void IDamageUpgrade::SetStrength(WeaponLightning& weapon, int atLevel) const {
    weapon.SetDamage(startDamage + damageAddForLevel * static_cast<float>(atLevel));
    weapon.energyCost = startEnergyCost + energyCostAddForLevel * static_cast<float>(atLevel);
    // Integer division: level 4 gives 1 strand, level 7 gives 2, and 14 or more gives 3. Damage
    // and cost above have no such cap.
    weapon.countOfLightnings = std::min(atLevel, kLastLook) / kLevelsPerStrand + 1;
}

void IDamageUpgrade::Call() {
    Check();
    // Growth runs from 0 to 4 and starts again with each new strand. Level 7 gives growth 2, so
    // thickness 4 + 1 = 5 and glow 12 + 4 = 16.
    const int growth = std::min(level, kLastLook) % kLevelsPerStrand;
    const int thickness = kStartThickness + growth / 2;
    for (const auto& weapon : upgradeItem) {
        SetStrength(*weapon, level);
        LightningNew& view = *weapon->lightningView;
        view.random = static_cast<float>(weapon->countOfLightnings + 2);
        view.glowWidth = kStartGlow + 2 * growth;
        view.lightningThickness = static_cast<float>(thickness);
    }
}

void IDamageUpgrade::CallSkinUpgrade(int levelUp) {
    Check();
    const int atLevel = level + levelUp;
    for (const auto& weapon : upgradeItem) {
        SetStrength(*weapon, atLevel);
        LightningNew& view = *weapon->lightningView;
        // Here the glow widens once per five levels: 7 gives 15, and from 15 on the cap of 20
        // holds. The stray for 7 is 1.4 + 3 = 4.4, capped from level 10. Thickness stays as it
        // was.
        view.glowWidth = std::min(kStartGlow + 3 * (atLevel / kLevelsPerStrand), kWidestGlow);
        view.random = std::min(static_cast<float>(atLevel) / kLevelsPerStrand + 3, kWildestStray);
        engine::logInfo("glow = {} random  + {}", view.glowWidth, view.random);
    }
}

void IDamageUpgrade::DoWhenBuy() {
    using enum AchievmentMain::AchievementID;
    Medals{BronzePower, SilverPower, GoldPower}.ReportLevel(level);
}

}  // namespace arkon
