#pragma once

#include "engine/canvas/Sprite.h"

// `index` counts in the order of SpecialsLogic::specials.
namespace arkon::content {

engine::Sprite specialPicture(int index);
/// The same, dim and grey.
engine::Sprite coolingSpecialPicture(int index);

}  // namespace arkon::content
