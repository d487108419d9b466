#pragma once

#include <array>
#include <string_view>

namespace arkon {

/// The tower's skins. The numbers are saved.
enum class SkinNames { defaultSkin, blueSkin, purpleSkin, redArmy, blackSkin };

/// A skin's name in save keys, documents and resource paths.
constexpr std::string_view SkinKey(SkinNames skin) {
    constexpr std::array<std::string_view, 5> kKeys{"defaultSkin", "blueSkin", "purpleSkin", "redArmy", "blackSkin"};
    return kKeys.at(static_cast<std::size_t>(skin));
}

}  // namespace arkon
