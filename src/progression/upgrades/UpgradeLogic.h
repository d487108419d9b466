#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace arkon {

class Upgrade;

/// The registry of all upgrades.
class UpgradeLogic : public engine::Component {
public:
    static inline engine::Ref<UpgradeLogic> instance;

    std::vector<engine::Ref<Upgrade>> upgrades;
    /// After a check that ended one research or more.
    engine::Event<> researchEnded;

    void onCreate() override { instance = this; }

    /// False for an unknown id.
    static engine::Ref<Upgrade> GetUpgrade(std::string_view id);

    void CallAll();
    /// The first step of a profile switch. What has run out meanwhile ends a frame later, once the rest is loaded.
    void ResearchesLoadAll();
    void ResearchesCheckAll();

    void SaveLevelUpgrades();
    void ResetLevelUpgrades();
};

}  // namespace arkon
