#pragma once

#include "engine/Resettable.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {

/// Lets one more finger hold a bolt with each level.
class MultiLightningUpgrade : public Upgrade {
public:
    static inline engine::Resettable<int> maxCountOfLightnings{3};
    static inline engine::Resettable<bool> isBought;

    void setSettings(const std::string& section) override;
    void Call() override;
};

}  // namespace arkon
