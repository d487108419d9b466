#pragma once

#include <map>
#include <string>

#include "support/Harness.h"

// The hub of the real game, for a harness made with game():
//
//     Harness play(game());
//     openHub(play, {{"playerScore", "500"}, {"arkonLife", "120"}});
//     tap(play, "HubCanvas/RepairButton");
namespace harness {

/// Values of the current profile, by save key.
using Progress = std::map<std::string, std::string>;

/// Until the next boot no tutorial is due, whatever the level; the save is left alone.
void holdTutorials();
/// Steps until the hub is open: through the boot, or back from a battle or another screen. Holds the tutorials.
void awaitHub(Harness& play);
/// Boots to the hub, unless the boot is over, and opens it afresh for a player who has made this progress.
void openHub(Harness& play, const Progress& progress = {});

}  // namespace harness
