#pragma once

#include "kit/model/Kit.h"

/// Scenery. Everything stands on the origin, and each seed gives another of its kind.
namespace art::world {

using model::Paint;
using model::Shape;

/// Paints what faces up: moss, dust or snow.
Shape capped(const Shape& shape, Paint cap, float steepest = 0.72f);

// Stone
Shape rock(float size, Paint paint, int seed);
/// A big rock with smaller ones at its foot.
Shape boulders(float size, Paint paint, int seed);
/// A flat-topped pillar of rock, in layers of two colours.
Shape crag(float radius, float height, Paint light, Paint dark, int seed);
Shape crystals(float height, Paint paint, int seed);

// Plants
Shape leafyTree(Paint leaves, int seed);
Shape bush(float size, Paint leaves, int seed);
/// `tips` is the colour of the upper side of each tier.
Shape fir(Paint needles, Paint tips, int seed);
Shape deadTree(Paint bark, int seed);
Shape cactus(Paint paint, int seed);
Shape tuft(float height, Paint root, Paint tip, int seed);
Shape flowers(Paint petals, int seed);

// Ruins
Shape brokenColumn(Paint stone, int seed);
/// Runs along z, and crumbles toward its ends.
Shape brokenWall(int length, int courses, Paint stone, int seed);
/// Faces along x.
Shape arch(Paint stone);
/// The ribs of some great beast, along z.
Shape ribcage();
/// Three steel beams crossed.
Shape tankTrap();

}  // namespace art::world
