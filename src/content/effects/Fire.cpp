/*
 * Makes fire, smoke and gunfire from a handful of recipes that turn a wanted length, spacing or
 * reach into rates, speeds and lifetimes. The public functions open an effect under the parent,
 * add layers made from those recipes or written in place, and return a system of that effect. The
 * rocket trail also nests a jet flame in its own object. Speed, drag and life together decide how
 * far a puff gets, so they have to be changed together. Negative gravity makes hot gas climb.
 */
#include "content/effects/Fire.h"

#include "content/effects/Layers.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

/// Dark puffs that climb from a fire.
ParticleSettings plume(float rate, float height, Range size, float seconds) {
    // `seconds` is the longest life and the shortest is 0.7 of it, so puffs do not die in step.
    // With 1.8 s they live for 1.26 to 1.8 s and climb some 38 to 86 units; `height` only moves
    // the point where they start.
    return {.looping = true,
            .rate = rate,
            .extent = glm::vec3(5),
            .offset = {0, height, 0},
            .spread = {0, 14},
            .speed = {30, 48},
            .life = {seconds * 0.7f, seconds},
            .sway = 8,
            .size = size,
            .angle = {-30, 30},
            .spin = {-30, 30},
            .growth = kSwell,
            .color = {0.24f, 0.22f, 0.21f, 0.8f},
            .otherColor = Color(0.42f, 0.39f, 0.36f, 0.7f),
            .opacity = kFadeInOut};
}

ParticleSettings embers(float rate) {
    return {.looping = true,
            .rate = rate,
            .extent = glm::vec3(9),
            .spread = {0, 35},
            .speed = {40, 85},
            .life = {0.5f, 0.9f},
            .sway = 22,
            .facing = ParticleFacing::Velocity,
            .size = {3.5f, 5},
            .stretch = 0.04f,
            .color = kSparkColor,
            .otherColor = kFireColor};
}

/// Puffs left hanging along a flight, `spacing` units apart.
ParticleSettings wake(float spacing, float size, float seconds) {
    // Distance flown sets most of the rate: a spacing of 5 gives 0.2 puffs per unit, so a flight
    // at 300 units a second leaves 60 a second. The fixed 5 a second come on top and keep a slow
    // or halted emitter smoking. `spacing` must not be zero, as it is a divisor.
    return {.looping = true,
            .rate = 5,
            .ratePerUnit = 1 / spacing,
            .extent = glm::vec3(1),
            .speed = {2, 7},
            .life = {seconds * 0.7f, seconds},
            .gravity = -10,
            .size = {size * 0.75f, size},
            .angle = {-40, 40},
            .growth = kSwell,
            .color = {1, 0.98f, 0.94f, 0.8f},
            .otherColor = Color(0.82f, 0.8f, 0.76f, 0.8f),
            .opacity = {{0.2f, 1}, {1, 0}}};
}

/// A tapering tongue of fire, `length` units long.
ParticleSettings tongue(glm::vec3 direction, float length, float width) {
    // The longest life. Speed is derived from it so that a particle living this long covers
    // exactly `length`: 25 units need about 179 a second.
    constexpr float kSeconds = 0.14f;
    // The shortest-lived particles get only three quarters of the way, and all of them shrink to a
    // quarter of their size, which together make the taper. Local space keeps the tongue attached
    // to a fast-moving nozzle instead of smearing it along the flight.
    return {.looping = true,
            .rate = 70,
            .direction = direction,
            .spread = {0, 4},
            .speed = length / kSeconds,
            .life = {kSeconds * 0.75f, kSeconds},
            .space = ParticleSpace::Local,
            .facing = ParticleFacing::Velocity,
            .size = {width * 0.85f, width},
            .aspect = 1.4f,
            .growth = {{0, 0.7f}, {0.25f, 1}, {1, 0.25f}},
            .opacity = {{0.8f, 1}, {1, 0}}};
}

/// Puffs blown out in one go, to about `reach`.
ParticleSettings gust(int count, glm::vec3 direction, float reach, float size) {
    // Under drag a puff travels at most speed / drag, so a start at reach * kDrag ends close to
    // `reach`. For a reach of 42 the speeds run from 50.4 to 252; the fastest puff has covered
    // about 93% of the way after 0.45 s and 99% after 0.8 s, while the slowest stops at a fifth.
    constexpr float kDrag = 6;
    return {.burst = count,
            .direction = direction,
            .spread = {0, 18},
            .speed = {reach * kDrag * 0.2f, reach * kDrag},
            .life = {0.45f, 0.8f},
            .gravity = -60,
            .drag = kDrag,
            .size = {size * 0.65f, size},
            .angle = {-30, 30},
            .growth = kPuff,
            .color = {0.95f, 0.92f, 0.87f, 0.8f},
            .opacity = {{0.3f, 1}, {1, 0}}};
}

}  // namespace

ParticleSystem& addBurning(SceneObject& parent, float scale) {
    // The flames have hardly any speed of their own: gravity of -190 lifts them about 24 units in
    // 0.5 s. Local space keeps them on a running soldier, and the burst of 3 shows fire at once.
    // Smoke starts 20 units up, so that it leaves from the top of the flames.
    return Effect(parent, "Burning", scale)
        .flicker(kHalo, 64, withAlpha(kFireColor, 0.55f))
        .layer(kFlame, {.looping = true,
                        .burst = 3,
                        .rate = 26,
                        .extent = {12, 13, 12},
                        .speed = {0, 8},
                        .life = {0.3f, 0.5f},
                        .space = ParticleSpace::Local,
                        .gravity = -190,
                        .size = {20, 31},
                        .angle = {-12, 12},
                        .growth = kPuff,
                        .tint = kCooling,
                        .opacity = {{0.65f, 1}, {1, 0}}})
        .layer(kSmoke, plume(6, 20, {14, 21}, 1))
        .layer(kSpark, embers(9))
        .system();
}

// `reach` sets the speed and the place of the smoke but not the width of the jet or its lifetimes,
// so a longer jet is faster and more thinly filled.
ParticleSystem& addFlameJet(SceneObject& parent, float reach) {
    constexpr float kSeconds = 0.45f;
    constexpr float kDrag = 2;
    // Distance under drag is speed / kDrag * (1 - exp(-kDrag * t)), solved here for the speed that
    // reaches `reach` at kSeconds. A reach of 90 gives 180 / 0.593, about 303 units a second. The
    // fireball layer must use the same drag and life, or the jet falls short or overshoots.
    const float speed = reach * kDrag / (1 - std::exp(-kDrag * kSeconds));
    // Smoke appears at 0.85 of the reach, so it waits 0.27 s for the fire to get out there; by
    // then the fastest puffs of a 90-unit jet have gone about 63 units. The glow lives for only
    // 0.36 s and ends near 78 units, short of the tip.
    return Effect(parent, "FlameJet")
        .layer(kSmoke, {.delay = kSeconds * 0.6f,
                        .looping = true,
                        .rate = 8,
                        .extent = glm::vec3(8),
                        .offset = {0, 12, reach * 0.85f},
                        .spread = {0, 20},
                        .speed = 35,
                        .life = 0.7f,
                        .size = {18, 26},
                        .growth = kPuff,
                        .color = {0.25f, 0.23f, 0.22f, 0.7f},
                        .opacity = kFadeInOut})
        .layer(kFireball, {.looping = true,
                           .rate = 60,
                           .direction = kForward,
                           .spread = {0, 6},
                           .speed = {speed * 0.85f, speed},
                           .life = {kSeconds * 0.8f, kSeconds},
                           .gravity = -110,
                           .drag = kDrag,
                           .size = {24, 32},
                           .angle = kAnyAngle,
                           .spin = {-200, 200},
                           .growth = {{0, 0.18f}, {0.65f, 1}, {1, 0.8f}},
                           .tint = {{0.55f, kWhite}, {1, {0.9f, 0.4f, 0.25f, 1}}},
                           .opacity = {{0.75f, 1}, {1, 0}}})
        .layer(kGlow, {.looping = true,
                       .rate = 16,
                       .direction = kForward,
                       .spread = 0,
                       .speed = speed,
                       .life = kSeconds * 0.8f,
                       .drag = kDrag,
                       .size = 44,
                       .growth = kSwell,
                       .color = withAlpha(kFireColor, 0.35f)})
        .system();
}

ParticleSystem& addPilotFlame(SceneObject& parent, float scale) {
    // One flame is lit at once and 14 a second follow. Each lives for 0.22 s, so about three
    // overlap and the flame does not go out between births.
    return Effect(parent, "PilotFlame", scale)
        .layer(kFlame, {.looping = true,
                        .burst = 1,
                        .rate = 14,
                        .life = 0.22f,
                        .space = ParticleSpace::Local,
                        .gravity = -90,
                        .size = {10, 14},
                        .pivot = {0, -0.6f},
                        .angle = {-10, 10},
                        .growth = kPuff})
        .system();
}

ParticleSystem& addJetFlame(SceneObject& parent, float scale) {
    return Effect(parent, "JetFlame", scale)
        .layer(kFireball, tongue(-kForward, 25, 10))
        .flicker(kGlow, 26, withAlpha(kFireColor, 0.7f))
        .system();
}

ParticleSystem& addRocketTrail(SceneObject& parent, float scale) {
    Effect effect(parent, "RocketTrail", scale);
    // The jet is an effect of its own inside the trail, with a tongue of 21.25 units at 0.85 of
    // its usual scale. The returned system comes from the outer effect, so settings changed
    // through it concern the smoke, not the flame.
    addJetFlame(effect.object(), 0.85f);
    return effect.layer(kSmoke, wake(5, 15, 0.8f)).system();
}

ParticleSystem& addSmokeTrail(SceneObject& parent, float scale) {
    return Effect(parent, "SmokeTrail", scale).layer(kSmoke, wake(3.5f, 10, 0.5f)).system();
}

ParticleSystem& addTracer(SceneObject& parent, Color color, float scale) {
    // The tail is a row of halos 2.5 units apart that live for 0.18 s, so its length follows the
    // speed: 72 units at 400 a second. The flickering core is mixed 70% towards white, to stand
    // out from the coloured tail.
    return Effect(parent, "Tracer", scale)
        .layer(kHalo, {.looping = true,
                       .rate = 20,
                       .ratePerUnit = 0.4f,
                       .life = 0.18f,
                       .size = 14,
                       .growth = kShrink,
                       .color = color,
                       .opacity = kFadeOut})
        .flicker(kGlow, 17, lerp(color, kWhite, 0.7f))
        .system();
}

ParticleSystem& addMuzzleFlash(SceneObject& parent, float scale) {
    // Drag of 12 stops the fastest flame after about 24 units, which matches the reach given to
    // the smoke. The wide range of speeds strings the five flames out into a tongue.
    return Effect(parent, "MuzzleFlash", scale)
        .flash(30, kSparkColor)
        .layer(kFireball, {.burst = 5,
                           .direction = kForward,
                           .spread = {0, 7},
                           .speed = {50, 330},
                           .life = {0.12f, 0.17f},
                           .drag = 12,
                           .facing = ParticleFacing::Velocity,
                           .size = {9, 13},
                           .aspect = 1.5f,
                           .growth = kPuff})
        .layer(kSmoke, gust(3, kForward, 24, 13))
        .system();
}

ParticleSystem& addGunfire(SceneObject& parent, float reach) {
    constexpr float kShotsPerSecond = 14;
    constexpr float kBulletSpeed = 700;
    // A tracer's life is the time it needs for `reach` at constant speed: 150 / 700 is about 0.21
    // s, so some three are in flight at once. `reach` must be above zero, since it becomes the
    // life.
    return Effect(parent, "Gunfire")
        .flicker(kFlash, 24, kSparkColor)
        .layer(kFireball, tongue(kForward, 15, 7))
        .layer(kSpark, {.looping = true,
                        .rate = kShotsPerSecond,
                        .direction = kForward,
                        .spread = {0, 2},
                        .speed = kBulletSpeed,
                        .life = reach / kBulletSpeed,
                        .facing = ParticleFacing::Velocity,
                        .size = 6,
                        .stretch = 0.03f,
                        .pivot = {-0.5f, 0},
                        .color = kSparkColor,
                        .opacity = {{0, 1}}})
        .system();
}

ParticleSystem& addBackBlast(SceneObject& parent, float scale) {
    return Effect(parent, "BackBlast", scale).flash(26, kFireColor).layer(kSmoke, gust(8, -kForward, 42, 20)).system();
}

ParticleSystem& addWreckSmoke(SceneObject& parent, float scale) {
    // Compared with a burning soldier's smoke, this starts at the origin, and its puffs are larger
    // and live up to 1.8 s, which makes a taller column.
    return Effect(parent, "WreckSmoke", scale)
        .layer(kSmoke, plume(8, 0, {20, 30}, 1.8f))
        .layer(kSpark, embers(5))
        .system();
}

}  // namespace arkon::content
