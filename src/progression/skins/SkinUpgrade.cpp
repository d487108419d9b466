#include "progression/skins/SkinUpgrade.h"

#include "battle/tower/ArkonScript.h"
#include "core/save/Prefs.h"
#include "progression/upgrades/Upgrade.h"
#include "progression/upgrades/UpgradeLogic.h"

namespace arkon {
namespace {

/// The tower's life or its energy, as saved, through a change of its maximum.
class Pool {
public:
    Pool(float& value, float& maximum, std::string_view key)
        : value(value),
          maximum(maximum),
          key(key),
          maximumKey(std::string(key) + "Max"),
          savedMaximum(Prefs::GetFloatOr(maximumKey, 0)),
          savedValue(Prefs::GetFloatOr(key, savedMaximum)) {
        if (savedMaximum <= 0) return;
        value = savedValue;
        maximum = savedMaximum;
    }

    /// A pool that had no maximum counts as full.
    void KeepShare() const {
        // In double, so that an unchanged maximum leaves the value exactly as it was.
        value =
            savedMaximum > 0 ? static_cast<float>(static_cast<double>(savedValue) * maximum / savedMaximum) : maximum;
        Prefs::SetFloat(key, value);
        Prefs::SetFloat(maximumKey, maximum);
    }

private:
    float& value;
    float& maximum;
    std::string_view key;
    std::string maximumKey;
    float savedMaximum;
    float savedValue;
};

}  // namespace

SkinUpgrade::SkinUpgrade(std::span<const std::string_view> ids, int levels) : levelsUp(levels) {
    for (const std::string_view id : ids) {
        if (const auto upgrade = UpgradeLogic::GetUpgrade(id)) upgrades.push_back(upgrade);
    }
}

void SkinUpgrade::DoUpgrades() const {
    ArkonScript& tower = *ArkonScript::instance;
    const Pool life(tower.life, tower.lifeMax, "arkonLife");
    const Pool energy(tower.energy, tower.maxEnergy, "arkonEnergy");
    for (const auto& upgrade : upgrades) upgrade->CallSkinUpgrade(levelsUp);
    life.KeepShare();
    energy.KeepShare();
}

void SkinUpgrade::RedoUpgrades() const {
    for (const auto& upgrade : upgrades) upgrade->Call();
}

}  // namespace arkon
