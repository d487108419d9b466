#pragma once

#include <glm/glm.hpp>

namespace art::image {

/// A number in 0..1 that depends on its arguments alone: the nth throw of die number `seed`.
float chance(int n, int seed = 0);

/// Smooth noise in 0..1, with about one bump to a unit. With a `period` it repeats every so many units on both axes.
float noise(glm::vec2 point, int seed = 0, int period = 0);

/// `octaves` layers of noise, each twice as fine and half as strong as the last. In 0..1, mostly near the middle.
float fractal(glm::vec2 point, int octaves, int seed = 0, int period = 0);

/// Where a point lies among scattered seeds, about one to a unit square: pebbles, cracks, scales.
struct Cell {
    float nearest;  ///< Distance to the nearest seed.
    float border;   ///< How much farther the second nearest is: 0 on the line between two cells.
    float shade;    ///< 0..1, the same all over one cell.
};
Cell cells(glm::vec2 point, int seed = 0, int period = 0);

}  // namespace art::image
