/*
 * Keeps the list of upgrades working as one: it finds an upgrade by its id and passes applying,
 * research and level copies on to each entry in list order.
 */
#include "progression/upgrades/UpgradeLogic.h"

#include <algorithm>

#include "progression/upgrades/Upgrade.h"

namespace arkon {

engine::Ref<Upgrade> UpgradeLogic::GetUpgrade(std::string_view id) {
    // A linear search in which the first match wins; an id that nothing matches gives null, which
    // the caller must test.
    const auto& all = instance->upgrades;
    const auto found = std::ranges::find_if(all, [id](const auto& upgrade) { return upgrade->upgradeName == id; });
    return found != all.end() ? *found : nullptr;
}

void UpgradeLogic::CallAll() {
    for (const auto& upgrade : upgrades) upgrade->Call();
}

void UpgradeLogic::ResearchesLoadAll() {
    for (const auto& upgrade : upgrades) {
        if (upgrade->IsResearchable()) upgrade->LoadResearchInfo();
    }
    callAfter(0, &UpgradeLogic::ResearchesCheckAll);
}

void UpgradeLogic::ResearchesCheckAll() {
    bool anyEnded = false;
    for (const auto& upgrade : upgrades) {
        // Each upgrade is checked even after one has ended, and the event is then raised once,
        // however many ended.
        if (upgrade->CheckResearching()) anyEnded = true;
    }
    if (anyEnded) researchEnded();
}

void UpgradeLogic::SaveLevelUpgrades() {
    for (const auto& upgrade : upgrades) upgrade->Save();
}

void UpgradeLogic::ResetLevelUpgrades() {
    for (const auto& upgrade : upgrades) upgrade->Reset();
}

}  // namespace arkon
