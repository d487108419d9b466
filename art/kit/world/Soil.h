#pragma once

#include "kit/image/Noise.h"
#include "kit/image/Shapes.h"

/// What the grounds of all locations are painted with. A place is (x, z) in world units from the tower, on a field of
/// a tablet's size; +x is up the screen and +z is left.
namespace art::world {

/// The battle is fought within this distance of the tower along x.
constexpr float kFieldDepth = 262;

/// Quick noise in 0..1, with bumps about `size` units across.
float grain(glm::vec2 place, float size, int seed);
/// The same with a ragged outline.
float patches(glm::vec2 place, float size, int seed);

/// How the armies have worn the ground at a place.
struct Wear {
    float edge;  ///< Distance outside the tracks and the bare strip by the wall; negative on them.
    float rut;   ///< 1 in a wheel rut, down to 0 beside it.
};
/// Each seed gives other tracks.
Wear wearAt(glm::vec2 place, int seed);

/// The flagstones round the tower, laid over the ground's colour.
image::Color paved(image::Color ground, glm::vec2 place, image::Color stone);
/// 0 in the middle of the field, rising to 1 among the scenery round it.
float outskirts(glm::vec2 place);

/// `amount` times as bright.
image::Color lightened(image::Color color, float amount);

}  // namespace art::world
