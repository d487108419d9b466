#pragma once

#include "kit/model/Paint.h"

/// The paints of the tower that its skins recolour. Each is white, and takes its colour from a stripe of the skin.
namespace art::world {

constexpr model::Paint kArmour{.swatch = 1};
constexpr model::Paint kTrim{.swatch = 2};
constexpr model::Paint kCharge{.glow = 1, .swatch = 3};
constexpr model::Paint kCore{.glow = 1, .swatch = 4};

}  // namespace art::world
