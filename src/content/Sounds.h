#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/audio/AudioSourceRK.h"

namespace arkon::content {

/// The clip at `path` under "Sounds/".
AudioClip sound(std::string_view path);
/// A table of the clips in one folder under "Sounds/". An empty name leaves its slot empty.
std::vector<AudioClip> sounds(std::string_view folder, std::initializer_list<std::string_view> names);

}  // namespace arkon::content
