#pragma once

#include <string_view>

/// What an object is to the weapons, the specials and the pause. An object that nothing should find any more is
/// given engine::kUntagged.
namespace arkon::tags {

inline constexpr std::string_view kUnit = "AiController";
inline constexpr std::string_view kWounded = "AiControllerWounded";
inline constexpr std::string_view kDefense = "AiDefense";
inline constexpr std::string_view kWave = "Wave";  ///< Waves and groups.
inline constexpr std::string_view kWeapon = "weapon";
inline constexpr std::string_view kEnemyWeapon = "AiWeapon";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kWall = "Wall";
inline constexpr std::string_view kShield = "Shield";
inline constexpr std::string_view kArkon = "Arkon";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kMusic = "Music";

}  // namespace arkon::tags
