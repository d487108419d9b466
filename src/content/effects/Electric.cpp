/*
 * Builds the electric and laser effects, many of which run on until they are stopped. corona, halo
 * and track supply looping settings, which the effects combine with layers of their own; a
 * one-shot that borrows them, such as addZap, has to switch looping off. addBoltHit and
 * addTowerGlow return their first layer itself and hang further layers beneath it, while others
 * return the system of an Effect. The sky beam takes its ground burst from the blasts.
 */
#include "content/effects/Electric.h"

#include "content/effects/Blasts.h"
#include "content/effects/Layers.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

/// Arcs that keep flicking out from the centre.
ParticleSettings corona(float rate, Range reach) {
    // An arc lives about 0.1 s, so a rate of 30 shows some three at a time. The burst of 2 gives
    // arcs at once, before the rate has produced one. Local space makes them move with the object
    // instead of staying behind it.
    return {.looping = true,
            .burst = 2,
            .rate = rate,
            .life = {0.07f, 0.13f},
            .space = ParticleSpace::Local,
            .size = reach,
            .pivot = kArcRoot,
            .angle = kAnyAngle,
            .color = kArcColor,
            .otherColor = kPowerColor};
}

/// A soft light that breathes, made of overlapping glows.
ParticleSettings halo(float size, Color color) {
    // At 8 a second a new glow comes every 0.125 s, and each lasts 0.3 s, so two or three overlap
    // and hide one another's fading. A rate below about 3.4 would leave dark gaps. The first burst
    // avoids a dark start.
    return {.looping = true,
            .burst = 1,
            .rate = 8,
            .life = 0.3f,
            .space = ParticleSpace::Local,
            .size = size,
            .growth = {{0, 0.9f}, {1, 1.2f}},
            .color = color,
            .opacity = {{0, 0.3f}, {0.3f, 0.7f}, {1, 0}}};
}

/// The burnt track that a moving beam leaves on the ground.
ParticleSettings track(float size, float darkness) {
    // Marks are laid by distance, three for each length of `size`, so the track stays closed at
    // any beam speed. For size 28 that is one every 9.3 units, each 22 to 28 across. The 2 a
    // second keep a mark under a beam that stands still.
    return {.looping = true,
            .rate = 2,
            .ratePerUnit = 3 / size,
            .life = 1.6f,
            .ground = ParticleGround::Mark,
            .facing = ParticleFacing::Flat,
            .size = {size * 0.8f, size},
            .angle = kAnyAngle,
            .color = withAlpha(kSootColor, darkness),
            .opacity = {{0.3f, 1}, {1, 0}}};
}

}  // namespace

ParticleSystem& addBoltHit(SceneObject& parent, float scale) {
    ParticleSystem& glow = addLayer(parent, "BoltHit", kHalo, halo(64, kWhite));
    // The colour sits in the material and the particles stay white, unlike the other halos, which
    // carry it in their particles.
    glow.sharedMaterial()->color = kDeepPowerColor;
    // Scales the sparks too, since they hang under this object and are given no scale of their
    // own.
    glow.object().setLocalScale(scale);
    Effect(glow.object(), "Sparks")
        .flicker(kFlash, 36, kArcColor)
        .flicker(kGlow, 30, withAlpha(kPowerColor, 0.6f))
        .layer(kArc, corona(28, {28, 44}))
        .sparkStream(45, 210, kArcColor);
    // The caller gets the halo, not the sparks, and reaches the sparks as its child.
    return glow;
}

ParticleSystem& addBoltMiss(SceneObject& parent, float scale) {
    return Effect(parent, "BoltMiss", scale)
        .layer(kHalo, halo(46, kDeepPowerColor))
        .flicker(kFlash, 32, kArcColor)
        .layer(kArc, corona(22, {16, 30}))
        .sparkStream(40, 170, kArcColor)
        .system();
}

ParticleSystem& addBoltForks(SceneObject& parent) {
    // With rate and burst both 0, these settings emit nothing by themselves, and the box gets no
    // extent here; both are left to the code that uses the system. Without the second colour all
    // forks look alike.
    ParticleSettings forks = corona(0, {14, 28});
    forks.burst = 0;
    forks.life = {0.05f, 0.1f};
    forks.shape = EmitterShape::Box;
    forks.otherColor.reset();
    return addLayer(parent, "Forks", kArc, forks);
}

ParticleSystem& addZap(SceneObject& parent, float scale) {
    // Without these two changes the arcs would go on after the flash. Now there are 2 at once and
    // 7 or 8 more within 0.25 s.
    ParticleSettings arcs = corona(30, {22, 40});
    arcs.looping = false;
    arcs.duration = 0.25f;
    return Effect(parent, "Zap", scale)
        .flash(60, kArcColor)
        .afterglow(80, kDeepPowerColor, 0.4f)
        .layer(kArc, arcs)
        .sparks(12, 220, kArcColor)
        .system();
}

ParticleSystem& addEnergyBall(SceneObject& parent, float scale) {
    // The halo and the arcs travel with the ball, while the twinkles also come by distance, one
    // about every 7 units. At 300 units a second that adds 42 a second to the steady 8, so a
    // moving ball sheds a denser trail than a resting one.
    return Effect(parent, "EnergyBall", scale)
        .layer(kHalo, halo(66, kDeepPowerColor))
        .flicker(kGlow, 40, kIceColor)
        .flicker(kBubble, 34, kPowerColor)
        .layer(kArc, corona(36, {26, 38}))
        .layer(kTwinkle, {.looping = true,
                          .rate = 8,
                          .ratePerUnit = 0.14f,
                          .extent = glm::vec3(13),
                          .speed = {5, 25},
                          .life = {0.25f, 0.5f},
                          .size = {8, 16},
                          .growth = kShrink,
                          .color = kPowerColor})
        .system();
}

ParticleSystem& addForceLift(SceneObject& parent, float scale) {
    // Rings start 22 below the origin and rise 60 * 0.75 = 45 units, so they end about as far
    // above it, narrowed from 58 to 32. With 5 a second, about four are in view, 12 units apart.
    // The sparks start at the same level and rise 30 to 55 units, so the fastest overtake the
    // rings.
    return Effect(parent, "ForceLift", scale)
        .layer(kHalo, halo(70, withAlpha(kDeepPowerColor, 0.6f)))
        .layer(kRing, {.looping = true,
                       .burst = 1,
                       .rate = 5,
                       .offset = {0, -22, 0},
                       .spread = 0,
                       .speed = 60,
                       .life = 0.75f,
                       .space = ParticleSpace::Local,
                       .facing = ParticleFacing::Flat,
                       .size = 58,
                       .growth = {{0, 1}, {1, 0.55f}},
                       .color = kPowerColor,
                       .opacity = kFadeInOut})
        .layer(kSpark, {.looping = true,
                        .rate = 24,
                        .shape = EmitterShape::Ring,
                        .extent = glm::vec3(21),
                        .offset = {0, -22, 0},
                        .spread = 0,
                        .speed = {60, 110},
                        .life = 0.5f,
                        .space = ParticleSpace::Local,
                        .facing = ParticleFacing::Velocity,
                        .size = 5,
                        .stretch = 0.12f,
                        .color = kArcColor,
                        .opacity = kFadeInOut})
        .system();
}

ParticleSystem& addCrackle(SceneObject& parent, glm::vec3 extent, float arcsPerSecond) {
    // Arcs appear anywhere in the box and are not rooted at its centre as in corona. One soft
    // light comes for every three arcs, so 12 arcs a second bring 4 lights.
    return Effect(parent, "Crackle")
        .layer(kArc, {.looping = true,
                      .rate = arcsPerSecond,
                      .shape = EmitterShape::Box,
                      .extent = extent,
                      .life = {0.1f, 0.2f},
                      .size = {34, 60},
                      .angle = kAnyAngle,
                      .color = kArcColor,
                      .otherColor = kPowerColor})
        .layer(kHalo, {.looping = true,
                       .rate = arcsPerSecond / 3,
                       .shape = EmitterShape::Box,
                       .extent = extent,
                       .life = 0.35f,
                       .size = {40, 60},
                       .color = withAlpha(kDeepPowerColor, 0.5f),
                       .opacity = kFadeInOut})
        .system();
}

ParticleSystem& addSkyBeam(SceneObject& parent, float scale) {
    // Particle size is the shaft's height, and the aspect turns it into a width: 110 wide gives
    // 110 / 600, about 0.18. The pivot near the lower end stands the shaft on the target instead
    // of centring it there.
    constexpr float kHeight = 600;
    const auto shaft = [](float width, float seconds, Color color) {
        return ParticleSettings{.burst = 1,
                                .life = seconds,
                                .size = kHeight,
                                .aspect = width / kHeight,
                                .pivot = {0, -0.96f},
                                .color = color,
                                .opacity = {{0.3f, 1}, {1, 0}}};
    };
    Effect effect(parent, "SkyBeam", scale);
    addElectricBlast(effect.object());
    // The pale core is gone after 0.45 s and the wider shaft after 0.6 s, so the beam seems to
    // cool from the inside.
    return effect.layer(kShaft, shaft(110, 0.6f, kDeepPowerColor))
        .layer({"Shaft", Light, Add}, shaft(40, 0.45f, kIceColor))
        .system();
}

ParticleSystem& addTowerGlow(SceneObject& parent) {
    // The tower sets the sizes of the first three as it fires and rests, so their growth brings them up to scale.
    ParticleSystem& source = addLayer(parent, "SourcePS", kTwinkle,
                                      {.looping = true,
                                       .rate = 9,
                                       .extent = glm::vec3(17),
                                       .speed = {4, 12},
                                       .life = {0.5f, 0.9f},
                                       .gravity = -25,
                                       .size = 2,
                                       .growth = {{0, 0}, {0.3f, 5}, {1, 0}},
                                       .color = kArcColor});
    // The growth carries the real scale, as for the source: 11 becomes 24 to 29. A change of the
    // base size is therefore multiplied by more than two.
    ParticleSettings arcs = corona(20, 11);
    arcs.growth = {{0, 2.2f}, {1, 2.6f}};
    addLayer(source.object(), "Lightning", kArc, arcs);
    addLayer(source.object(), "Glow", kGlow, halo(45, kArcColor));
    addLayer(source.object(), "Halo", kHalo, halo(62, withAlpha(kDeepPowerColor, 0.7f)));

    ParticleSystem& flare = addLayer(parent, "LightControlPS", {"Flash", Light, Add},
                                     {.looping = true,
                                      .rate = 18,
                                      .life = 0.12f,
                                      .space = ParticleSpace::Local,
                                      .size = {56, 80},
                                      .angle = kAnyAngle,
                                      .color = kPowerColor,
                                      .opacity = {{0, 0.22f}, {1, 0}}});
    Effect(flare.object(), "Heart").flicker(kFlash, 46, kWhite).flicker(kGlow, 36, kWhite);
    // The source runs from the start, but the flare stays dark until it is told to play.
    flare.waitForPlay();
    // Only the source is returned; the flare has to be reached through `parent`.
    return source;
}

ParticleSystem& addLaserFlare(SceneObject& parent, float scale) {
    return Effect(parent, "LaserFlare", scale)
        .layer(kHalo, halo(46, kLaserColor))
        .flicker(kFlash, 36, kFireColor)
        .flicker(kGlow, 30, kFireColor)
        .system();
}

ParticleSystem& addLaserMotes(SceneObject& parent) {
    // Speed is written as distance over life, so each mote covers exactly 100 local units before
    // it dies; change both 0.22 values together. About 8 are in flight at a time. Local space
    // keeps them on the beam while it swings, and the box has no depth, so they all start at its
    // near end.
    return addLayer(parent, "LaserMotes", kSpark,
                    {.looping = true,
                     .rate = 36,
                     .shape = EmitterShape::Box,
                     .extent = {6, 6, 0},
                     .direction = kForward,
                     .spread = 0,
                     .speed = 100 / 0.22f,
                     .life = 0.22f,
                     .space = ParticleSpace::Local,
                     .facing = ParticleFacing::Velocity,
                     .size = {3.5f, 6},
                     .stretch = 0.04f,
                     .color = kFireColor,
                     .otherColor = kSparkColor,
                     .opacity = {{0.9f, 1}, {1, 0}}});
}

ParticleSystem& addLaserBurn(SceneObject& parent, float scale) {
    Effect effect(parent, "LaserBurn", scale);
    // The flare needs no changes here because its halo already loops, as the smoke and the track
    // do.
    addLaserFlare(effect.object(), 1.2f);
    // Smoke rises 27 to 45 units in its 0.9 s, with about 7 puffs in view.
    return effect.sparkStream(50, 200)
        .layer(kMist, {.looping = true,
                       .rate = 8,
                       .spread = {0, 25},
                       .speed = {30, 50},
                       .life = 0.9f,
                       .size = {24, 34},
                       .angle = kAnyAngle,
                       .growth = kSwell,
                       .color = {0.2f, 0.18f, 0.18f, 0.7f},
                       .opacity = kFadeInOut})
        .layer(kScorch, track(28, 0.6f))
        .system();
}

}  // namespace arkon::content
