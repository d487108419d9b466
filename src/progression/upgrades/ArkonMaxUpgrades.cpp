/*
 * Computes the tower's maximum life and energy from the saved level, plus any levels a skin lends,
 * and writes them to the shared ArkonScript. Each purchase reapplies the worn skin first and then
 * fills and saves the pool.
 */
#include "progression/upgrades/ArkonMaxUpgrades.h"

#include "battle/tower/ArkonScript.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "progression/skins/SkinMenu.h"
#include "progression/upgrades/Medals.h"

namespace arkon {

void MaximumUpgrade::setSettings(const std::string& section) {
    Upgrade::setSettings(section);
    addMax = XMLTest::GetFloat(section, "Add");
    koefSum = XMLTest::GetFloat(section, "KoefSumMultiplier");
    startMax = XMLTest::GetFloat("arkon", StartAttribute());
}

// Level n adds n steps, so the sum is n(n + 1) / 2 steps. With a start of 100 and a step of 10,
// level 3 gives 100 + 10 * 6 = 160.
float MaximumUpgrade::MaximumAt(int atLevel) const {
    return startMax + koefSum * addMax * static_cast<float>(atLevel * (atLevel + 1)) / 2;
}

void ArkonMaxLifeUpgrade::CallSkinUpgrade(int levelUp) {
    Check();
    ArkonScript::instance->lifeMax = MaximumAt(level + levelUp);
}

void ArkonMaxLifeUpgrade::DoWhenBuy() {
    using enum AchievmentMain::AchievementID;
    Medals{BronzeArkon, SilverArkon, GoldArkon}.ReportLevel(level);

    // Must come before the filling, because the skin's levels can raise the maximum that life is
    // set to.
    SkinMenu::DoUpgradesForCurrentSkin();
    ArkonScript& tower = *ArkonScript::instance;
    tower.life = tower.lifeMax;
    Prefs::SetFloat("arkonLife", tower.life);
}

void ArkonMaxEnergyUpgrade::Call() {
    Check();
    ArkonScript::instance->maxEnergy = MaximumAt(level);
}

void ArkonMaxEnergyUpgrade::CallSkinUpgrade(int levelUp) {
    Check();
    ArkonScript& tower = *ArkonScript::instance;
    // Taken before maxEnergy is overwritten. A saved 30 of 60 is a share of 0.5, which becomes 45
    // of a new 90. Without a maximum the pool counts as full.
    const float share = tower.maxEnergy > 0 ? Prefs::GetFloatOr("arkonEnergy", tower.maxEnergy) / tower.maxEnergy : 1;
    tower.maxEnergy = MaximumAt(level + levelUp);
    tower.energy = share * tower.maxEnergy;
}

void ArkonMaxEnergyUpgrade::DoWhenBuy() {
    SkinMenu::DoUpgradesForCurrentSkin();
    ArkonScript& tower = *ArkonScript::instance;
    tower.energy = tower.maxEnergy;
    Prefs::SetFloat("arkonEnergy", tower.energy);
}

}  // namespace arkon
