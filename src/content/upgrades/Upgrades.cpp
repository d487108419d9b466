/*
 * Creates the upgrade registry with its research clock, the price popup and the upgrade screen,
 * then fills the screen's two tables. The screen is built before any upgrade, because a Shelf
 * carries references to the root, the registry and one table. Tower upgrades go to the passive
 * table and one upgrade for each special goes to the active table. Level and SpecialsLogic are
 * looked up under the root and used at once, so both have to be there before buildUpgrades runs.
 */
#include "content/upgrades/Upgrades.h"

#include "battle/level/Level.h"
#include "content/CoreServices.h"
#include "content/upgrades/UpgradeScreen.h"
#include "content/weapons/Weapons.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/purchase/PopoutZennarScoreRK.h"
#include "progression/upgrades/ArkonMaxUpgrades.h"
#include "progression/upgrades/ArkonRegenUpgrades.h"
#include "progression/upgrades/ChainLightningUpgrade.h"
#include "progression/upgrades/IDamageUpgrade.h"
#include "progression/upgrades/MultiLightningUpgrade.h"
#include "progression/upgrades/ResearchClock.h"
#include "progression/upgrades/SpecialUpgrade.h"
#include "progression/upgrades/SphereLightningUpgrade.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"

namespace arkon::content {

using engine::SceneObject;

namespace {

/// Makes upgrades and enters each in the registry, in the settings list and in one table of the upgrade screen.
struct Shelf {
    SceneObject& root;
    UpgradeLogic& registry;
    UpgradeMenuRK::Table& table;

    template <class Kind>
    Kind& add(const std::string& name) const {
        // The child's name gains a prefix for upgradeName: "Lightning" becomes "upgradeLightning".
        // Both are set before configure is called.
        Kind& upgrade = registry.object().addChild(name).add<Kind>();
        upgrade.upgradeName = "upgrade" + name;
        registry.upgrades.emplace_back(upgrade);
        table.emplace_back(upgrade);
        configure(root, upgrade);
        return upgrade;
    }
};

/// In the order of UpgradeMenuRK::PassiveGrade.
void addTowerUpgrades(const Shelf& shelf) {
    const auto level = shelf.root.getInTree<Level>();
    level->arkonMaxLife = shelf.add<ArkonMaxLifeUpgrade>("ArkonMaxLife");
    shelf.add<ArkonLifeRegenUpgrade>("ArkonLifeRegen");
    shelf.add<ArkonMaxEnergyUpgrade>("ArkonMaxEnergy");
    shelf.add<ArkonRegenUpgrade>("ArkonEnergyRegen");

    auto& power = shelf.add<IDamageUpgrade>("Lightning");
    power.upgradeItem = {lightning(), chainLightning()};
    // The link runs both ways: the upgrade lists the two weapon templates, and each template
    // points back at the upgrade.
    for (const auto& weapon : power.upgradeItem) weapon->upgrade = power;
    level->arkonPower = power;

    shelf.add<SphereLightningUpgrade>("SphereLightning").sphere = sphere();
    shelf.add<MultiLightningUpgrade>("MultiLightning");
    shelf.add<ChainLightningUpgrade>("ChainLightning").chain = chainLightning();
}

void addSpecialUpgrades(const Shelf& shelf) {
    // The index counts from 0 in list order, so the third special gets indexSpecial 2. An empty
    // list adds no upgrades.
    for (int index = 0; const auto& special : shelf.root.getInTree<SpecialsLogic>()->specials) {
        shelf.add<SpecialUpgrade>(special->specialName).indexSpecial = index++;
    }
}

}  // namespace

void buildUpgrades(SceneObject& root) {
    auto& registry = root.addChild("Upgrades").add<UpgradeLogic>();
    registry.object().add<ResearchClock>();
    root.addChild("PricePopup").add<PopoutZennarScoreRK>().setEnabled(false);

    UpgradeMenuRK& menu = addUpgradeScreen(root);
    addTowerUpgrades({root, registry, menu.passiveGrades});
    addSpecialUpgrades({root, registry, menu.activeGrades});
}

}  // namespace arkon::content
