#pragma once

/// Layers decide what collides with what, what a ray can hit and which camera draws an object.
namespace arkon::layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;       ///< Drawn by the UI camera alone.
inline constexpr int kNotices = 6;  ///< Quads of the UI camera's space that its second lens draws over every screen.
inline constexpr int kGround = 8;
inline constexpr int kWeapons = 9;  ///< The triggers of the tower's weapons, of specials and of blasts.
inline constexpr int kUnits = 10;
inline constexpr int kRemains = 11;  ///< Rag dolls and flying parts.
inline constexpr int kShots = 12;    ///< What enemies fire.
inline constexpr int kWall = 17;     ///< The wall and the tower.

}  // namespace arkon::layers
