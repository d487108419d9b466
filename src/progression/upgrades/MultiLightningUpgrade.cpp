/*
 * Allows one lightning more than the saved level, replacing the settings' count whenever the
 * upgrade is applied.
 */
#include "progression/upgrades/MultiLightningUpgrade.h"

#include "core/settings/XMLTest.h"

namespace arkon {

void MultiLightningUpgrade::setSettings(const std::string& section) {
    Upgrade::setSettings(section);
    maxCountOfLightnings = XMLTest::GetInt(section, "MaxCountLightning");
}

void MultiLightningUpgrade::Call() {
    isBought = Check();
    maxCountOfLightnings = level + 1;
}

}  // namespace arkon
