/*
 * Builds explosions by stacking layers on an Effect, which makes a particle system under the given
 * parent and yields it through system(). Local helpers turn a size and a duration into settings
 * for fire, smoke, ground dust and arcs, so a bigger blast is largely a matter of bigger
 * arguments. Effects can also nest: the tower's blast contains the big one. No settings here turn
 * looping on.
 */
#include "content/effects/Blasts.h"

#include "content/effects/Layers.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

const Color kDarkSmoke{0.3f, 0.27f, 0.26f, 0.95f};
const Color kPaleSmoke{0.52f, 0.48f, 0.44f, 0.9f};

/// Billows that burst out to about `radius` and burn down.
ParticleSettings fireball(int count, float radius, float seconds) {
    // Drag is tied to the duration and the speeds to radius * drag, so speed / drag stays between
    // 0.15 and 0.65 of the radius however long the fire lasts. For radius 42 over 0.62 s, drag is
    // about 6.5 and the speeds run from 41 to 176. The billows' own size covers the rest of the
    // radius.
    const float drag = 4 / seconds;
    return {.burst = count,
            .extent = glm::vec3(radius * 0.2f),
            .spread = {0, 105},
            .speed = {radius * drag * 0.15f, radius * drag * 0.65f},
            .life = {seconds * 0.7f, seconds},
            .gravity = -radius * 4,
            .drag = drag,
            .size = {radius * 0.8f, radius * 1.15f},
            .angle = kAnyAngle,
            .spin = {-60, 60},
            .growth = kPuff,
            .tint = kCooling,
            .opacity = {{0.8f, 1}, {1, 0}}};
}

/// What rises from behind a fireball as it dies.
ParticleSettings smoke(int count, float radius, float seconds) {
    // The short delay lets the fire show first: 0.09 s for a smoke of 1.5 s. Fading starts at 45%
    // of a puff's life, against 80% for a fireball, so the smoke thins out slowly. Drag is fixed
    // here, so the speeds depend on the radius alone, and the negative gravity makes the puffs
    // rise.
    return {.delay = seconds * 0.06f,
            .burst = count,
            .extent = glm::vec3(radius * 0.45f),
            .spread = {0, 85},
            .speed = {radius * 0.8f, radius * 2.4f},
            .life = {seconds * 0.6f, seconds},
            .gravity = -radius * 2.2f,
            .drag = 3.5f,
            .size = {radius * 0.7f, radius * 1.1f},
            .angle = {-30, 30},
            .spin = {-25, 25},
            .growth = kPuff,
            .color = kDarkSmoke,
            .otherColor = kPaleSmoke,
            .opacity = {{0.45f, 1}, {1, 0}}};
}

/// Dust that rolls outward along the ground to about `radius`.
ParticleSettings skirt(int count, float radius, float size, float seconds) {
    // As in fireball, speed / drag gives the reach, here 0.8 to 1 of the radius. A radius of 90
    // over 1 s gives drag 4 and speeds of 288 to 360. The spread of 84 to 89 degrees keeps the
    // dust almost flat, and the puff size is a separate argument because it should not grow with
    // the distance rolled.
    const float drag = 4 / seconds;
    return {.burst = count,
            .spread = {84, 89},
            .speed = {radius * drag * 0.8f, radius * drag},
            .life = {seconds * 0.7f, seconds},
            .drag = drag,
            .size = {size * 0.7f, size},
            .angle = {-30, 30},
            .growth = kPuff,
            .color = withAlpha(kDustColor, 0.85f),
            .opacity = {{0.3f, 1}, {1, 0}}};
}

/// Arcs that reach out from the centre for a while.
ParticleSettings discharge(float reach, float seconds) {
    // The arcs do not travel: each stands at a random angle for at most 0.16 s, and new ones keep
    // replacing them. Over 0.7 s that makes 4 at once and about 21 more. Their length varies from
    // 0.6 to 1.1 of `reach`.
    return {.duration = seconds,
            .burst = 4,
            .rate = 30,
            .life = {0.08f, 0.16f},
            .size = {reach * 0.6f, reach * 1.1f},
            .pivot = kArcRoot,
            .angle = kAnyAngle,
            .color = kArcColor,
            .otherColor = kPowerColor};
}

}  // namespace

ParticleSystem& addImpact(SceneObject& parent, float scale) {
    return Effect(parent, "Impact", scale)
        .flash(52, kSparkColor)
        .layer(kFireball, fireball(4, 18, 0.35f))
        .layer(kSmoke, smoke(3, 17, 0.8f))
        .sparks(8, 170)
        .system();
}

// The fire is gone after 0.62 s, while the last smoke lasts until about 1.6 s, its delay included,
// so the smoke is what remains in view.
ParticleSystem& addBlast(SceneObject& parent, float scale) {
    return Effect(parent, "Blast", scale)
        .flash(125, kSparkColor)
        .afterglow(150, withAlpha(kFireColor, 0.8f), 0.5f)
        .blaze(100, kSparkColor, 0.35f)
        .layer(kFireball, fireball(10, 42, 0.62f))
        .layer(kSmoke, smoke(8, 40, 1.5f))
        .sparks(18, 320)
        .debris(kRock, 6, {4, 7}, 200, kEarthColor)
        .mark(kScorch, 95, withAlpha(kSootColor, 0.8f), 5)
        .system();
}

// The dust skirt and the rising smoke use the same layer look but different motion: one hugs the
// ground out to 90, the other climbs from the middle.
ParticleSystem& addBigBlast(SceneObject& parent, float scale) {
    return Effect(parent, "BigBlast", scale)
        .flash(220, kSparkColor)
        .afterglow(240, withAlpha(kFireColor, 0.8f), 0.7f)
        .blaze(160, withAlpha(kSparkColor, 0.8f), 0.45f)
        .wave(kShockwave, 270, {1, 0.75f, 0.4f, 0.8f}, 0.45f)
        .layer(kSmoke, skirt(20, 90, 40, 1))
        .layer(kFireball, fireball(14, 62, 0.8f))
        .layer(kSmoke, smoke(10, 58, 1.9f))
        .sparks(30, 500)
        .debris(kRock, 12, {5, 11}, 290, kEarthColor)
        .mark(kScorch, 170, withAlpha(kSootColor, 0.85f), 6)
        .mark(kHotCrack, 115, kFireColor, 1.8f)
        .system();
}

ParticleSystem& addTowerBlast(SceneObject& parent, float scale) {
    Effect effect(parent, "TowerBlast", scale);
    // Hung under this effect's object instead of under `parent`, so the whole explosion sits
    // beneath the one system that is returned.
    addBigBlast(effect.object(), 1.3f);
    return effect.layer(kArc, discharge(190, 0.7f))
        .wave(kShockwave, 560, kArcColor, 0.8f)
        .sparks(30, 650, kPowerColor)
        .system();
}

ParticleSystem& addAtomicBlast(SceneObject& parent, float scale) {
    // Stays white for the first 40% of a billow's life and is darkest from 90% on. For a life of
    // 2.8 s that means cooling from 1.1 s to 2.5 s.
    const Keyframes<Color> slowCooling{
        {0.4f, kWhite}, {0.65f, {0.95f, 0.68f, 0.45f, 1}}, {0.9f, {0.35f, 0.26f, 0.3f, 1}}};
    // The cap is a ring of billows that all climb alike as they spread.
    const auto cap = [&](int count, float radius, float climb, float size) {
        // Billows start on a ring of 0.35 radius and drift out by the other 0.65 while they rise
        // by `climb`. The angle and the speed come from that one triangle, and the factor 2.2 in
        // the speed cancels the drag, so the two must change together. For radius 84 and climb
        // 195, the drift is 54.6, the angle 15.6 degrees, the path 202.5 and the speed 445.5. A
        // single value for each, not a range, keeps the ring in step.
        return ParticleSettings{.burst = count,
                                .shape = EmitterShape::Ring,
                                .extent = glm::vec3(radius * 0.35f),
                                .spread = glm::degrees(std::atan2(radius * 0.65f, climb)),
                                .speed = std::hypot(radius * 0.65f, climb) * 2.2f,
                                .life = {2.3f, 2.8f},
                                .gravity = -18,
                                .drag = 2.2f,
                                .size = {size * 0.8f, size},
                                .angle = kAnyAngle,
                                .spin = {-25, 25},
                                .growth = {{0, 0.5f}, {0.2f, 0.95f}, {0.8f, 1.1f}, {1, 0.8f}},
                                .tint = slowCooling,
                                .opacity = {{0.75f, 1}, {1, 0}}};
    };
    // The streamed fireball layer is the stem: 16 billows a second for 1.4 s, about 22 in all,
    // within 3 degrees of straight. Its last billow dies at 2.5 s, while the cap's live 2.3 to 2.8
    // s, so stem and cap go out together. Of the two caps, the narrower one has fewer billows but
    // climbs higher, to 218 against 195, and fills the middle of the ring.
    return Effect(parent, "AtomicBlast", scale)
        .flash(520, kSparkColor)
        .blaze(420, kWhite, 0.6f)
        .afterglow(520, kFireColor, 0.9f)
        .wave(kShockwave, 640, {1, 0.85f, 0.6f, 1}, 0.9f)
        .layer(kSmoke, skirt(40, 165, 62, 2.4f))
        .layer(kFireball, fireball(10, 70, 1.5f))
        .layer(kFireball, {.duration = 1.4f,
                           .rate = 16,
                           .extent = glm::vec3(7),
                           .spread = {0, 3},
                           .speed = 270,
                           .life = 1.1f,
                           .drag = 1.2f,
                           .size = {44, 58},
                           .angle = kAnyAngle,
                           .growth = kPuff,
                           .color = {0.85f, 0.62f, 0.5f, 1},
                           .tint = kCooling})
        .layer(kFireball, cap(26, 84, 195, 68))
        .layer(kFireball, cap(9, 40, 218, 80))
        .sparks(40, 750)
        .debris(kRock, 16, {7, 14}, 380, kEarthColor)
        .mark(kScorch, 360, withAlpha(kSootColor, 0.9f), 8)
        .mark(kHotCrack, 260, kFireColor, 3.5f)
        .system();
}

// Has arcs where the other blasts have fire and smoke: 4 at once and about 12 more over 0.4 s,
// each 51 to 94 long.
ParticleSystem& addElectricBlast(SceneObject& parent, float scale) {
    return Effect(parent, "ElectricBlast", scale)
        .flash(140, kArcColor)
        .layer(kHalo, {.burst = 1, .life = 0.55f, .size = 190, .color = kDeepPowerColor, .opacity = kFadeOut})
        .layer(kGlow, {.burst = 1, .life = 0.45f, .size = 80, .growth = kShrink, .color = kPowerColor})
        .layer(kRing, {.burst = 1, .life = 0.35f, .size = 120, .growth = kSwell, .color = kPowerColor})
        .layer(kArc, discharge(85, 0.4f))
        .wave(kShockwave, 190, kArcColor, 0.5f)
        .sparks(22, 380, kArcColor)
        .mark(kScorch, 110, withAlpha(kSootColor, 0.65f), 4)
        .mark(kHotCrack, 95, kPowerColor, 1.2f)
        .system();
}

ParticleSystem& addToxicBlast(SceneObject& parent, float scale) {
    // Takes the smoke settings as a copy and alters them. There is no fireball to follow, so the
    // delay goes. Both colours must be replaced, or the grey of the second would stay in the mix.
    ParticleSettings gas = smoke(12, 50, 1.4f);
    gas.delay = 0;
    gas.color = withAlpha(kToxicColor, 0.9f);
    gas.otherColor = {0.5f, 0.82f, 0.1f, 0.9f};
    return Effect(parent, "ToxicBlast", scale)
        .flash(130, kToxicColor)
        .wave(kShockwave, 180, kToxicColor, 0.5f)
        .layer(kSmoke, gas)
        .layer(kDroplet, {.burst = 22,
                          .spread = {10, 65},
                          .speed = {120, 240},
                          .life = {0.5f, 0.8f},
                          .gravity = kGravity * 1.6f,
                          .facing = ParticleFacing::Velocity,
                          .size = {5, 10},
                          .stretch = 0.03f,
                          .growth = kShrink,
                          .color = kToxicColor})
        .system();
}

ParticleSystem& addFirework(SceneObject& parent, Color color, float height) {
    // Moves the colour 40% of the way to white: pure red becomes {1, 0.4, 0.4}.
    const Color pale = lerp(color, kWhite, 0.4f);
    Effect effect(parent, "Firework");
    // The height goes on the effect's own object, so the parent and its other children stay where
    // they are.
    effect.object().setLocalPosition({0, height, 0});
    // Two shells of stars open at once. By speed / drag the 70 outer ones reach about 96 to 111
    // and the 30 paler ones 46 to 61, which fills the inside. The twinkles wait 0.35 s, so that
    // the stars have spread before about 50 of them glitter through the same space.
    return effect.flash(110, pale)
        .blaze(220, withAlpha(color, 0.7f), 0.7f)
        .layer(kSpark, {.burst = 70,
                        .speed = {270, 310},
                        .life = {1.2f, 1.6f},
                        .gravity = 70,
                        .drag = 2.8f,
                        .facing = ParticleFacing::Velocity,
                        .size = {9, 13},
                        .stretch = 0.25f,
                        .growth = kShrink,
                        .color = color})
        .layer(kSpark, {.burst = 30,
                        .speed = {130, 170},
                        .life = {0.8f, 1.1f},
                        .gravity = 60,
                        .drag = 2.8f,
                        .facing = ParticleFacing::Velocity,
                        .size = 8,
                        .stretch = 0.2f,
                        .growth = kShrink,
                        .color = pale})
        .layer(kTwinkle, {.delay = 0.35f,
                          .duration = 0.9f,
                          .rate = 55,
                          .extent = glm::vec3(105),
                          .life = {0.2f, 0.4f},
                          .gravity = 60,
                          .size = {10, 20},
                          .growth = kFadeInOut,
                          .color = pale})
        .system();
}

}  // namespace arkon::content
