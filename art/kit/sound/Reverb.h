#pragma once

#include "kit/sound/Sound.h"

namespace art::sound {

/// Only the echoes of a room in which sound takes `seconds` to die away, at about the level of the dry sound.
/// Rooms of slightly different `size` give unrelated echoes, as the two ears want.
Sound reverberation(const Sound& dry, float seconds, float size = 1);

}  // namespace art::sound
