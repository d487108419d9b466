/*
 * Builds the marks of a hit and the glows worn by a unit, from one-off bursts to loops. Two
 * recipes are shared: falling drops for blood and rising glints for the aura and the body glow.
 * The other effects write their layers in place or use the ready-made flash, sparks, debris, mark
 * and wave steps. Callers choose scale and, for several effects, colour; the pulse takes a radius
 * instead.
 */
#include "content/effects/Hits.h"

#include "content/effects/Layers.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

ParticleSettings drops(Color color, Range speed, float spread) {
    // Neither a burst nor a rate is set here: the caller adds one, a burst of 16 for a wound or a
    // steady 22 a second for bleeding. Drops end by shrinking, so their opacity stays at 1.
    return {.extent = glm::vec3(3),
            .spread = {0, spread},
            .speed = speed,
            .life = {0.35f, 0.6f},
            .gravity = kGravity * 1.5f,
            .facing = ParticleFacing::Velocity,
            .size = {4.5f, 8.5f},
            .stretch = 0.03f,
            .growth = kShrink,
            .color = color,
            .opacity = {{0, 1}}};
}

/// Glints that drift up from within `extent`.
ParticleSettings motes(Color color, float rate, EmitterShape shape, glm::vec3 extent) {
    // With no spread the glints rise straight up, between 15 and 44 units over their life. Mixing
    // the second colour 60% towards white varies them without leaving the caller's hue.
    return {.looping = true,
            .rate = rate,
            .shape = shape,
            .extent = extent,
            .spread = 0,
            .speed = {30, 55},
            .life = {0.5f, 0.8f},
            .facing = ParticleFacing::Velocity,
            .size = {4, 6},
            .stretch = 0.14f,
            .color = color,
            .otherColor = lerp(color, kWhite, 0.6f),
            .opacity = kFadeInOut};
}

}  // namespace

ParticleSystem& addBlood(SceneObject& parent, Color color, float scale) {
    ParticleSettings spray = drops(color, {70, 170}, 80);
    spray.burst = 16;
    // The splash lasts only 0.22 s and covers the moment before the drops, which live for up to
    // 0.6 s, have flown apart. The stain takes the caller's colour darkened to three quarters,
    // with 0.85 of its alpha.
    return Effect(parent, "Blood", scale)
        .layer(kSplash, {.burst = 1, .life = 0.22f, .size = 40, .angle = kAnyAngle, .growth = kSwell, .color = color})
        .layer(kDroplet, spray)
        .mark(kSplat, 44, color * Color(0.75f, 0.75f, 0.75f, 0.85f), 3.5f)
        .system();
}

ParticleSystem& addBleeding(SceneObject& parent, Color color, float scale) {
    // A spread of 24 degrees instead of the wound's 80 makes a narrow jet, and the size set below
    // replaces the recipe's larger drops.
    ParticleSettings spurt = drops(color, {60, 115}, 24);
    spurt.looping = true;
    spurt.rate = 22;
    spurt.size = {2.5f, 5};
    return Effect(parent, "Bleeding", scale).layer(kDroplet, spurt).system();
}

ParticleSystem& addIceBurst(SceneObject& parent, float scale) {
    Effect effect(parent, "IceBurst", scale);
    // The object's position is in the parent's space, so the height has to be multiplied by the
    // scale here: 16 units at scale 1, 32 at scale 2.
    effect.object().setLocalPosition({0, 16 * scale, 0});
    // Drag of 4 holds the burst together: mist at 90 units a second gets no further than 22.5
    // units and flakes at 140 no further than 35. The same drag limits the flakes' fall to about
    // 17.5 units a second, so they float down while the shards fly.
    return effect.flash(70, kPowerColor)
        .layer(kMist, {.burst = 6,
                       .speed = {40, 90},
                       .life = {0.5f, 0.9f},
                       .drag = 4,
                       .size = {34, 50},
                       .angle = kAnyAngle,
                       .growth = kSwell,
                       .color = kIceColor,
                       .opacity = kFadeOut})
        .debris(kShard, 14, {9, 19}, 150, {0.5f, 0.82f, 1, 1})
        .layer(kSnowflake, {.burst = 7,
                            .speed = {70, 140},
                            .life = {0.6f, 1},
                            .gravity = 70,
                            .drag = 4,
                            .size = {6, 10},
                            .spin = {-200, 200}})
        .mark(kScorch, 70, withAlpha(kIceColor, 0.7f), 2.5f)
        .system();
}

ParticleSystem& addDustPuff(SceneObject& parent, float scale) {
    // A spread of 72 to 88 degrees from straight up sends the puffs out almost level, as a ring
    // along the ground. Drag of 5 stops them within 21 units, and the negative gravity then lifts
    // them gently.
    return Effect(parent, "DustPuff", scale)
        .layer(kSmoke, {.burst = 8,
                        .extent = glm::vec3(6),
                        .spread = {72, 88},
                        .speed = {45, 105},
                        .life = {0.45f, 0.75f},
                        .gravity = -45,
                        .drag = 5,
                        .size = {16, 24},
                        .angle = {-30, 30},
                        .growth = kPuff,
                        .color = withAlpha(kDustColor, 0.85f),
                        .opacity = {{0.3f, 1}, {1, 0}}})
        .system();
}

ParticleSystem& addMeleeHit(SceneObject& parent, float scale) {
    return Effect(parent, "MeleeHit", scale)
        .flash(34, kSparkColor)
        .sparks(8, 160)
        .debris(kRock, 3, {2.5f, 4.5f}, 110, {0.7f, 0.7f, 0.74f, 1})
        .system();
}

ParticleSystem& addStunStars(SceneObject& parent, float scale) {
    // Three stars, each born at the same spot a third of a turn after the last.
    constexpr float kTurnSeconds = 0.9f;
    // One star every 0.3 s, each circling at 400 degrees a second, gives three that stay 120
    // degrees apart. A star dies on returning to its starting point just as the next is born
    // there, so the opacity stays at 1: a fade would show as a gap. Rate, life and orbit all
    // derive from kTurnSeconds to keep this true.
    return Effect(parent, "StunStars", scale)
        .layer(kStar, {.looping = true,
                       .burst = 1,
                       .rate = 3 / kTurnSeconds,
                       .offset = {11, 0, 0},
                       .life = kTurnSeconds,
                       .space = ParticleSpace::Local,
                       .orbit = 360 / kTurnSeconds,
                       .size = 10,
                       .spin = 144 / kTurnSeconds,
                       .opacity = {{0, 1}}})
        .system();
}

ParticleSystem& addAura(SceneObject& parent, Color color, float scale) {
    // The seal lives 0.3 s longer than the 1 s cycle, so two overlap. The new one fades in until
    // 1.195 s while the old one fades out from 1.105 s, and the disc does not blink between them.
    return Effect(parent, "Aura", scale)
        .layer(kSeal, {.duration = 1,
                       .looping = true,
                       .burst = 1,
                       .offset = {0, 1, 0},
                       .life = 1.3f,
                       .space = ParticleSpace::Local,
                       .facing = ParticleFacing::Flat,
                       .size = 46,
                       .spin = 90,
                       .color = color,
                       .opacity = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}})
        .layer(kSpark, motes(color, 12, EmitterShape::Ring, glm::vec3(16)))
        .system();
}

ParticleSystem& addBodyGlow(SceneObject& parent, Color color, float scale) {
    // A unit standing still shows about four halos, from 12 a second living 0.3 s. Movement adds
    // one for every 12.5 units, so the glow stays unbroken behind a fast unit.
    return Effect(parent, "BodyGlow", scale)
        .layer(kHalo, {.looping = true,
                       .rate = 12,
                       .ratePerUnit = 0.08f,
                       .extent = {3, 8, 3},
                       .life = 0.3f,
                       .size = {38, 50},
                       .growth = kShrink,
                       .color = withAlpha(color, 0.6f),
                       .opacity = kFadeOut})
        .layer(kSpark, motes(color, 22, EmitterShape::Box, {10, 14, 10}))
        .system();
}

ParticleSystem& addPulse(SceneObject& parent, Color color, float radius) {
    // The wave takes a full width, hence the doubled radius and a little more: a radius of 100
    // gives 215 units.
    return Effect(parent, "Pulse").wave(kShockwave, radius * 2.15f, color, 0.6f).system();
}

}  // namespace arkon::content
