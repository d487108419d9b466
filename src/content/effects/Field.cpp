/*
 * Builds looping effects for patches of ground and for the whole field by filling in
 * ParticleSettings and stacking them as layers. The pool and the aiming mark start from a shared
 * flat decal and repeat it at half its life, so that two copies overlap and the picture holds
 * steady. The pool nests the bubble effect inside its own object, while the screen-filling effects
 * spread their emitters over one common field size. No state is kept between calls: what is built
 * hangs from the parent passed in.
 */
#include "content/effects/Field.h"

#include "content/effects/Layers.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

/// Half of the ground that the widest screen shows, with some to spare.
const glm::vec3 kField{420, 0, 480};

// Gives one flat sprite in the parent's space, so that it moves along with the parent, lifted one
// unit to keep it clear of the ground plane. As it stands it plays once: a caller that wants a
// lasting decal sets looping and a duration shorter than `seconds`, or the decal would blink
// between copies.
ParticleSettings decal(float size, float seconds, Color color) {
    return {.burst = 1,
            .offset = {0, 1, 0},
            .life = seconds,
            .space = ParticleSpace::Local,
            .facing = ParticleFacing::Flat,
            .size = size,
            .color = color};
}

}  // namespace

// The sprite is 2.3 radii across, a little more than the diameter: a radius of 70 gives 161 units.
// The returned system belongs to the pool itself, not to the bubbles nested in it.
ParticleSystem& addToxicPool(SceneObject& parent, float radius) {
    // Each pool fades in over the last, so that it lasts for as long as it is played.
    ParticleSettings sludge = decal(radius * 2.3f, 3, kToxicColor * Color(0.85f, 0.92f, 1, 0.85f));
    sludge.looping = true;
    // Half of the 3 s life, so a new pool is born when the last one is 1.5 s old.
    sludge.duration = 1.5f;

    // In seconds: in by 0.3, out from 2.1 to 3. The next pool is full at 1.8, before the older one
    // starts to fade, so one of the two is at full strength from 0.3 s on. Change the life, the
    // duration and these keys together.
    sludge.opacity = {{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}};
    Effect effect(parent, "ToxicPool");
    // The bubbles keep to three quarters of the radius, 52.5 for a pool of 70, so that they do not
    // rise beyond the edge of the sludge.
    addToxicBubbles(effect.object(), radius * 0.75f);
    return effect.layer(kPuddle, sludge).system();
}

// The rates grow with the radius but not with the area, so a wide patch is sparser than a small
// one: radius 12 gives 8.4 bubbles a second, radius 52.5 gives 16.5. The constant parts keep even
// a tiny patch bubbling.
ParticleSystem& addToxicBubbles(SceneObject& parent, float radius) {
    const glm::vec3 extent(radius);
    // A bubble swells to full size over nine tenths of its life, then jumps to 1.4 times that
    // while its opacity drops to zero, which reads as a pop. Both curves need the key at 0.9 for
    // this.
    return Effect(parent, "ToxicBubbles")
        .layer(kBubble, {.looping = true,
                         .rate = 6 + radius * 0.2f,
                         .shape = EmitterShape::Disc,
                         .extent = extent,
                         .spread = {0, 10},
                         .speed = {8, 30},
                         .life = {0.6f, 1.2f},
                         .sway = 6,
                         .size = {7, 15},
                         .growth = {{0, 0.2f}, {0.9f, 1}, {1, 1.4f}},
                         .color = {0.95f, 1, 0.7f, 1},
                         .opacity = {{0.9f, 1}, {1, 0}}})
        .layer(kMist, {.looping = true,
                       .rate = 2 + radius * 0.06f,
                       .shape = EmitterShape::Disc,
                       .extent = extent,
                       .spread = 0,
                       .speed = {14, 26},
                       .life = 1.5f,
                       .size = {34, 52},
                       .angle = kAnyAngle,
                       .spin = {-20, 20},
                       .growth = kSwell,
                       .color = withAlpha(kToxicColor, 0.55f),
                       .opacity = kFadeInOut})
        .system();
}

void addAimMark(SceneObject& parent, float radius) {
    ParticleSettings ring = decal(radius * 2, 1, kLaserColor);
    ring.looping = true;
    // A ring is full after 0.2 s, when the last one is 0.7 s old and has yet to fade at 0.75, so
    // the mark does not blink while rings keep closing in from 1.15 to 0.95 of their size.
    ring.duration = 0.5f;
    ring.growth = {{0, 1.15f}, {0.3f, 1}, {1, 0.95f}};
    ring.opacity = {{0, 0}, {0.2f, 1}, {0.75f, 1}, {1, 0}};
    addLayer(parent, "Mark", kSeal, ring);

    // Copied once the ring is complete, so the beacon takes over its colour, timing and curves and
    // pulses in step with it. A change to the ring above this line reaches the beacon too.
    ParticleSettings beacon = ring;
    beacon.facing = ParticleFacing::Camera;
    beacon.size = radius * 2.4f;
    beacon.aspect = 0.35f;
    beacon.pivot = {0, -1};
    addLayer(parent, "MarkV", kShaft, beacon);
}

// Both layers share one recipe and differ in look, rate and size. With a life of 1.6 s, 60 and 150
// births a second mean about 96 large flakes and 240 small ones in the air.
ParticleSystem& addSnowfall(SceneObject& parent) {
    const auto flakes = [](float rate, Range size) {
        // Flakes start 60 units towards +z, against the wind that carries them to -z, so that the
        // drift passes over the field. They fade out over their last 0.32 s instead of vanishing
        // abruptly.
        return ParticleSettings{.looping = true,
                                .rate = rate,
                                .shape = EmitterShape::Box,
                                .extent = kField,
                                .offset = {0, 150, 60},
                                .direction = {0, -1, -0.6f},
                                .spread = {0, 10},
                                .speed = {80, 125},
                                .life = 1.6f,
                                .sway = 18,
                                .size = size,
                                .angle = kAnyAngle,
                                .spin = {-90, 90},
                                .opacity = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}}};
    };
    return Effect(parent, "Snowfall").layer(kSnowflake, flakes(60, {9, 17})).layer(kHalo, flakes(150, {5, 9})).system();
}

ParticleSystem& addStoneFall(SceneObject& parent) {
    // The layers run independently, so a stone does not open the crack beneath it. Stones start
    // 240 units up: the slowest, at 180 a second, needs at most some 1.4 s to land, which leaves
    // time to bounce within its 1.8 s. It shrinks to nothing from about 1.58 s on, so its opacity
    // can stay at 1.
    return Effect(parent, "StoneFall")
        .layer(kCrack, {.looping = true,
                        .burst = 3,
                        .rate = 2.5f,
                        .shape = EmitterShape::Box,
                        .extent = kField * 0.8f,
                        .life = 2.6f,
                        .ground = ParticleGround::Mark,
                        .facing = ParticleFacing::Flat,
                        .size = {90, 150},
                        .angle = kAnyAngle,
                        .growth = {{0, 0.4f}, {0.08f, 1}},
                        .color = withAlpha(kSootColor, 0.65f)})
        .layer(kSmoke, {.looping = true,
                        .rate = 20,
                        .shape = EmitterShape::Box,
                        .extent = kField,
                        .spread = {0, 40},
                        .speed = {10, 30},
                        .life = {0.8f, 1.3f},
                        .size = {26, 48},
                        .angle = {-30, 30},
                        .growth = kPuff,
                        .color = withAlpha(kDustColor, 0.6f),
                        .opacity = kFadeInOut})
        .layer(kRock, {.looping = true,
                       .rate = 38,
                       .shape = EmitterShape::Box,
                       .extent = kField,
                       .offset = {0, 240, 0},
                       .direction = -kUp,
                       .spread = {0, 12},
                       .speed = {180, 260},
                       .life = 1.8f,
                       .gravity = kGravity * 1.5f,
                       .ground = ParticleGround::Bounce,
                       .size = {10, 27},
                       .angle = kAnyAngle,
                       .spin = {-250, 250},
                       .growth = {{0, 0}, {0.06f, 1}, {0.88f, 1}, {1, 0}},
                       .color = kEarthColor,
                       .otherColor = Color(0.85f, 0.78f, 0.66f, 1),
                       .opacity = {{0, 1}}})
        .system();
}

ParticleSystem& addEmbers(SceneObject& parent) {
    // Shared by both layers, so that smoke and sparks drift the same way.
    const glm::vec3 wind{0, 1, -0.7f};
    // The smoke is a few huge sheets: 4 a second that live for 3 s give about 12 at a time, each
    // 170 to 250 units in size, which overlap into a haze.
    return Effect(parent, "Embers")
        .layer(kMist, {.looping = true,
                       .rate = 4,
                       .shape = EmitterShape::Box,
                       .extent = kField * 0.8f,
                       .direction = wind,
                       .spread = {0, 15},
                       .speed = {30, 55},
                       .life = 3,
                       .size = {170, 250},
                       .angle = kAnyAngle,
                       .spin = {-12, 12},
                       .growth = kSwell,
                       .color = withAlpha(kSootColor, 0.6f),
                       .opacity = kFadeInOut})
        .layer(kSpark, {.looping = true,
                        .rate = 70,
                        .shape = EmitterShape::Box,
                        .extent = kField,
                        .direction = wind,
                        .spread = {0, 25},
                        .speed = {60, 150},
                        .life = {1.2f, 2.2f},
                        .sway = 35,
                        .facing = ParticleFacing::Velocity,
                        .size = {4, 8},
                        .stretch = 0.06f,
                        .color = kFireColor,
                        .otherColor = kSparkColor,
                        .opacity = kFadeInOut})
        .system();
}

}  // namespace arkon::content
