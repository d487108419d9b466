#pragma once

#include <optional>

#include "engine/animation/Keyframes.h"
#include "engine/math/Math.h"

namespace engine {

/// One number, or two bounds between which each particle draws its own.
struct Range {
    float min;
    float max;

    constexpr Range(float value) : min(value), max(value) {}
    constexpr Range(float min, float max) : min(min), max(max) {}
};

/// Where in its emitter's frame a particle is born.
enum class EmitterShape {
    Ball,  ///< Within `extent`, on the side it flies toward.
    Disc,  ///< Level, within `extent`.
    Ring,  ///< Level, at `extent`.
    Box,
};

enum class ParticleSpace {
    World,  ///< Left behind when the emitter moves.
    Local,  ///< Carried along.
};

/// What the ground, taken to be level at y = 0, means to a particle.
enum class ParticleGround {
    Ignore,
    Bounce,
    Mark,  ///< Born on the ground below, or not at all when that is farther away than its own size.
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Faces the camera with its picture's +x pointing the way it flies.
    Flat,      ///< Lies level.
};

/// Describes one layer of an effect. Lengths are in the emitter's units, so scaling the object scales the effect;
/// times are seconds of game time and angles are degrees.
struct ParticleSettings {
    // When particles are born.
    float delay = 0;     ///< From `play` to the first cycle.
    float duration = 0;  ///< Of one cycle.
    bool looping = false;
    int burst = 0;          ///< At the start of each cycle.
    float rate = 0;         ///< Per second.
    float ratePerUnit = 0;  ///< Per unit that the emitter travels: gives trails without gaps.

    // Where, and how they set off.
    EmitterShape shape = EmitterShape::Ball;
    glm::vec3 extent{0};  ///< Half the shape's size on each axis.
    glm::vec3 offset{0};
    glm::vec3 direction{0, 1, 0};
    Range spread{0, 180};  ///< Angle between `direction` and a particle's flight.
    Range speed = 0;
    Range life = 1;

    // How they move.
    ParticleSpace space = ParticleSpace::World;
    float gravity = 0;  ///< Units/s² down the world's y; negative rises.
    float drag = 0;     ///< Per second; a particle coasts speed / drag units.
    float orbit = 0;    ///< Degrees/s round the vertical through the emitter.
    float sway = 0;     ///< Units/s of sideways wandering.
    ParticleGround ground = ParticleGround::Ignore;

    // How they look. Keyframes run over a particle's life, from 0 to 1.
    ParticleFacing facing = ParticleFacing::Camera;
    Range size = 10;     ///< The picture's height at birth.
    float aspect = 1;    ///< Width over height.
    float stretch = 0;   ///< Extra width: the path flown in this many seconds.
    glm::vec2 pivot{0};  ///< The point of the picture that sits on the particle, -1..1 from its centre.
    Range angle = 0;
    Range spin = 0;  ///< Degrees/s.
    Keyframes<float> growth{{0, 1}};
    Color color{1};                   ///< At birth.
    std::optional<Color> otherColor;  ///< When set, each particle draws a colour between the two.
    Keyframes<Color> tint{{0, Color(1)}};
    Keyframes<float> opacity{{0.6f, 1}, {1, 0}};
    int sheetSide = 1;  ///< The texture holds this many by this many pictures; each particle draws one.
};

}  // namespace engine
