/*
 * Holds what each skin costs and grants, and moves the profile from one skin to another. Init
 * builds the upgrade sets on the shared instance, and SetCurrentSkin reads the worn skin from the
 * profile; both must have run before Wear or DoUpgradesForCurrentSkin. The skins' numbers index
 * the tables here and are also what the profile stores, so their order can't change without
 * altering existing saves.
 */
#include "progression/skins/SkinMenu.h"

#include <utility>

#include <fmt/format.h>

#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"

namespace arkon {
namespace {

constexpr std::string_view kCurrentKey = "currentSkin";

constexpr auto kAllUpgrades = std::to_array<std::string_view>(
    {"upgradeArkonLaser",       "upgradeToxicBomb",      "upgradeTimeSlow",       "upgradeStorm",
     "upgradeShield",           "upgradeFreeze",         "upgradeElectroWall",    "upgradeElectroSputnik",
     "upgradeEarthQuake",       "upgradeAtomicBomb",     "upgradeMines",          "upgradeAirStrike",
     "upgradeChainLightning",   "upgradeLightning",      "upgradeMultiLightning", "upgradeSphereLightning",
     "upgradeArkonEnergyRegen", "upgradeArkonLifeRegen", "upgradeArkonMaxEnergy", "upgradeArkonMaxLife"});

// The order matters: a skin takes the first few names, and the icons below follow the same
// positions.
constexpr auto kBonusUpgrades =
    std::to_array<std::string_view>({"upgradeLightning", "upgradeArkonMaxLife", "upgradeArkonMaxEnergy",
                                     "upgradeArkonLifeRegen", "upgradeArkonEnergyRegen"});

/// Of each of those, the entry of its normal picture. The lit one comes just before.
constexpr std::array<int, kBonusUpgrades.size()> SkinUpgradeIcons{1, 3, 5, 7, 9};

// BonusIcons and Init share these counts, so a card shows as many icons as its skin has upgrades.
struct Bonus {
    int levels;
    std::size_t upgrades;  ///< The first so many of kBonusUpgrades.
};

/// By skin.
constexpr std::array<Bonus, SkinMenu::SkinsCount> kBonuses{{{0, 0}, {3, 3}, {5, 5}, {7, 5}, {10, 5}}};

}  // namespace

void SkinMenu::setSettings(const std::string& name) {
    for (int i = 0; i < SkinsCount; ++i) {
        const std::string_view skin = SkinKey(static_cast<SkinNames>(i));
        engine::logInfo("tmp {}", skin);
        // The settings' keys are the skin's key with a suffix, so renaming a skin's key breaks
        // both its settings and its saved purchase.
        zennarPrices[i] = XMLTest::GetFloat(name, fmt::format("{}Zennar", skin));
        prices[i] = XMLTest::GetFloat(name, fmt::format("{}Price", skin));
        scoreAdd[i] = XMLTest::GetFloat(name, fmt::format("{}ScoreAdd", skin));
        zennarsAdd[i] = XMLTest::GetFloat(name, fmt::format("{}ZennarsAdd", skin));
    }
}

void SkinMenu::Init() {
    // Later calls return at once and leave the sets as first built.
    if (std::exchange(instance->init, true)) return;
    // The first skin covers the whole list at level 0 and doesn't use its row of kBonuses.
    instance->skinUpgrades[0] = SkinUpgrade(kAllUpgrades, 0);
    for (int i = 1; i < SkinsCount; ++i) {
        // Skin 1 gets 3 levels of the first three upgrades, and skin 3 gets 7 levels of all five.
        instance->skinUpgrades[i] =
            SkinUpgrade(std::span(kBonusUpgrades).first(kBonuses[i].upgrades), kBonuses[i].levels);
    }
}

std::span<const int> SkinMenu::BonusIcons(SkinNames skin) {
    // Skin 1 gives 1, 3 and 5. Skin 0 gives an empty span, for which CreateIcons makes nothing.
    return std::span(SkinUpgradeIcons).first(kBonuses.at(static_cast<std::size_t>(skin)).upgrades);
}

void SkinMenu::SetCurrentSkin() {
    // The -1 makes a missing key count as unknown, like a number outside the table.
    const int stored = Prefs::GetIntOr(kCurrentKey, -1);
    const bool known = stored >= 0 && stored < SkinsCount;
    currentSkin = known ? static_cast<SkinNames>(stored) : SkinNames::defaultSkin;
    if (!known) Prefs::SetInt(kCurrentKey, 0);
}

void SkinMenu::DoUpgradesForCurrentSkin() {
    // Needs a current skin: `at` checks the number's range, not whether one has been set.
    instance->skinUpgrades.at(static_cast<std::size_t>(*currentSkin)).DoUpgrades();
}

bool SkinMenu::IsBought(SkinNames skin) {
    return Prefs::GetIntOr(SkinKey(skin), 0) != 0;
}

void SkinMenu::CheckBought() {
    for (int i = 0; i < SkinsCount; ++i) {
        const auto skin = static_cast<SkinNames>(i);
        // Fills in missing keys alone, so a skin already bought stays bought.
        if (!Prefs::CheckKey(SkinKey(skin))) Prefs::SetInt(SkinKey(skin), 0);
    }
}

void SkinMenu::Wear(SkinNames skin) const {
    // Applies to the skin being taken off, so it has to come before currentSkin changes.
    skinUpgrades.at(static_cast<std::size_t>(*currentSkin)).RedoUpgrades();
    currentSkin = skin;
    Prefs::SetInt(kCurrentKey, static_cast<int>(skin));
    DoUpgradesForCurrentSkin();
    // Flushes the new skin's number together with what the upgrade calls may have written.
    Prefs::Save();
}

}  // namespace arkon
