#pragma once

#include <string>
#include <string_view>

#include "menus/upgrade/UpgradeMenuRK.h"
#include "support/Harness.h"

// Upgrades in the real game, for a harness made with game() whose boot is over. An id is such as "upgradeLightning".
namespace harness {

void setMoney(float score);
/// Saves the level and applies it, as loading a profile does.
void setUpgradeLevel(std::string_view id, int level);
arkon::Upgrade& upgrade(std::string_view id);

/// Taps through from the hub, and back to it.
void openUpgradeScreen(Harness& play, arkon::UpgradeMenuRK::Type tab);
void leaveUpgradeScreen(Harness& play);
/// The path of a special's cell on this device, which a phone first scrolls into sight.
std::string reachSpecialCell(Harness& play, int index);

}  // namespace harness
