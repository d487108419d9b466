#pragma once

#include <vector>

#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "support/Harness.h"

// The specials in the real game. Each is named by its index: `SpecialsLogic::Freeze`.
namespace harness {

/// After the boot, gives the profile these specials at `level`, ready to use, and puts the first six in the hot slots.
void giveSpecials(const std::vector<int>& specials, int level = 1);

/// Taps the pause button and waits for the tiles to come to rest.
void openPausePanel(Harness& play);
/// The path of a special's tile in this device's pause panel.
std::string tileOf(int special);
/// Taps a special's tile in the open panel, scrolling to it if need be, and waits for the tap to take effect.
void chooseInPanel(Harness& play, int special);
void tapHotButton(Harness& play, int slot);

/// On the aiming screen: taps the ground at each (x, z). The tower is at (0, 100).
void placeMarks(Harness& play, const std::vector<glm::vec2>& places);
void confirmAim(Harness& play);
void cancelAim(Harness& play);

}  // namespace harness
