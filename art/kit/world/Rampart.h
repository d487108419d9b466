#pragma once

#include <array>

#include "kit/model/Kit.h"

/// The wall, which runs along x through the tower at the origin.
namespace art::world {

/// Where the posts and the turrets stand along x, from far to near.
inline constexpr std::array kPostPlaces{200.f, 112.f, -112.f, -200.f};
inline constexpr std::array kTurretPlaces{290.f, -290.f};
/// The height of the charged ball on top of each.
constexpr float kPostTip = 41;
constexpr float kTurretTip = 60;

/// The masonry between the posts.
model::Shape curtain();
model::Shape post();
model::Shape turret();
/// All of it in place.
model::Shape rampart();

}  // namespace art::world
