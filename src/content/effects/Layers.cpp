/*
 * Turns a Look and a set of particle settings into child objects that carry one particle system
 * each, and stacks them into whole effects. An Effect is only a handle on a group object in the
 * scene: each call adds a layer below that group and answers the Effect again, so that calls
 * chain. The presets fill in settings and go through layer() to addLayer(), which settles the
 * sheet and gets shader, brightness and drawing order from makeMaterial().
 */
#include "content/effects/Layers.h"

#include <algorithm>
#include <array>

#include "engine/particles/Lifetime.h"
#include "engine/render/Material.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

constexpr float kOverdrive = 4;  ///< The rims of hot pictures are painted at a quarter of full brightness.

/// Within a stratum pictures are drawn in this order, so all the uses of one look make a single draw.
constexpr auto kPictures = std::to_array<std::string_view>(
    {"Scorch", "Crack",    "Splat", "Puddle",   "Shockwave", "Seal",    "Shaft",  "Ring",      "Smoke",
     "Mist",   "Fireball", "Flame", "Rock",     "Shard",     "Droplet", "Bubble", "Snowflake", "Star",
     "Trail",  "BoltGlow", "Laser", "BoltCore", "Spark",     "Arc",     "Flash",  "Twinkle",   "Glow"});

/// These hold two by two variants.
constexpr auto kSheets =
    std::to_array<std::string_view>({"Splat", "Smoke", "Mist", "Fireball", "Flame", "Rock", "Shard", "Arc", "Flash"});

/// Shadows and other blended things, whose orders are 0 or just below, lie over what is on the ground and under the
/// rest.
int drawingOrder(Look look) {
    // Must stay above the number of pictures, or strata would overlap. The 27 names take ranks 1
    // to 27, and a name that is not listed gets 28. Scorch in Ground gives (0 - 1) * 100 + 1 =
    // -99, Glow in Halo gives 27, and Spark in Light gives 4 * 100 + 23 = 423.
    constexpr int kOrdersPerStratum = 100;
    const int rank = 1 + static_cast<int>(std::ranges::find(kPictures, look.texture) - kPictures.begin());
    return (static_cast<int>(look.stratum) - static_cast<int>(Halo)) * kOrdersPerStratum + rank;
}

}  // namespace

std::shared_ptr<Material> makeMaterial(Look look) {
    auto material =
        Material::make(look.paint == Add ? Shader::Additive : Shader::Unlit, "Effects/" + std::string(look.texture));
    // On a rim painted at 0.25, a particle channel of 0.68 comes out as 0.25 * 4 * 0.68 = 0.68,
    // its own value, while brighter parts run on towards white. Alpha stays 1.
    if (look.paint == Hot) material->color = {glm::vec3(kOverdrive), 1};
    material->order = drawingOrder(look);
    return material;
}

ParticleSystem& addLayer(SceneObject& parent, std::string name, Look look, ParticleSettings settings) {
    // Overwrites whatever sheetSide the caller set, so a new picture with variants has to be
    // listed in kSheets.
    settings.sheetSide = std::ranges::count(kSheets, look.texture) > 0 ? 2 : 1;
    SceneObject& holder = parent.addChild(std::move(name));
    holder.setLayer(parent.layer());
    return holder.add<ParticleSystem>(std::move(settings), makeMaterial(look));
}

ParticleSystem& makeLoose(SceneObject& root, std::optional<float> seconds) {
    auto& system = root.add<ParticleSystem>();
    // The lifetime is a number fixed at this moment, so the effects must be in place before:
    // layers added later would not lengthen it.
    root.add<Lifetime>(seconds.value_or(system.duration()));
    return system;
}

Effect::Effect(SceneObject& parent, std::string name, float scale) : group(parent.addChild(std::move(name))) {
    // Has to come before the first layer, since addLayer() copies the group's layer to each child.
    group.setLayer(parent.layer());
    group.setLocalScale(scale);
    group.add<ParticleSystem>();
}

Effect& Effect::layer(Look look, ParticleSettings settings) {
    addLayer(group, std::string(look.texture), look, std::move(settings));
    return *this;
}

Effect& Effect::flash(float size, Color color) {
    return layer(kFlash, {.burst = 1,
                          .life = 0.12f,
                          .size = size,
                          .angle = kAnyAngle,
                          .growth = {{0, 0.6f}, {0.35f, 1}, {1, 0.8f}},
                          .color = color,
                          .opacity = {{0.4f, 1}, {1, 0}}});
}

Effect& Effect::blaze(float size, Color color, float seconds) {
    return layer(kGlow, {.burst = 1, .life = seconds, .size = size, .color = color, .opacity = kFadeOut});
}

Effect& Effect::afterglow(float size, Color color, float seconds) {
    return layer(kHalo, {.burst = 1, .life = seconds, .size = size, .color = color, .opacity = kFadeOut});
}

Effect& Effect::sparks(int count, float speed, Color color) {
    return layer(kSpark, {.burst = count,
                          .spread = {0, 100},
                          .speed = {speed * 0.45f, speed},
                          .life = {0.3f, 0.7f},
                          .gravity = kGravity * 0.7f,
                          .drag = 2.5f,
                          .facing = ParticleFacing::Velocity,
                          .size = {4, 7},
                          .stretch = 0.07f,
                          .growth = kShrink,
                          .color = color});
}

Effect& Effect::sparkStream(float rate, float speed, Color color) {
    return layer(kSpark, {.looping = true,
                          .burst = 3,
                          .rate = rate,
                          .spread = {0, 95},
                          .speed = {speed * 0.5f, speed},
                          .life = {0.2f, 0.45f},
                          .gravity = kGravity,
                          .drag = 1.5f,
                          .facing = ParticleFacing::Velocity,
                          .size = {3.5f, 6},
                          .stretch = 0.06f,
                          .growth = kShrink,
                          .color = color});
}

Effect& Effect::flicker(Look look, float size, Color color) {
    // A glow is born every 1/16 s and lives for 1/8 s, so about two overlap, and one is half faded
    // when the next appears. A life below 1/16 s would leave dark gaps.
    return layer(look, {.looping = true,
                        .burst = 1,
                        .rate = 16,
                        .life = 0.125f,
                        .space = ParticleSpace::Local,
                        .size = {size * 0.75f, size},
                        .angle = kAnyAngle,
                        .color = color,
                        .opacity = kFadeOut});
}

Effect& Effect::wave(Look look, float diameter, Color color, float seconds) {
    // Quick at first, then slowing: with a diameter of 200 over 0.5 s the ring is 20 wide at
    // birth, 104 after 0.1 s, 164 after 0.25 s and 200 at the end.
    return layer(look, {.burst = 1,
                        .life = seconds,
                        .ground = ParticleGround::Mark,
                        .facing = ParticleFacing::Flat,
                        .size = diameter,
                        .growth = {{0, 0.1f}, {0.2f, 0.52f}, {0.5f, 0.82f}, {1, 1}},
                        .color = color,
                        .opacity = {{0.25f, 1}, {1, 0}}});
}

Effect& Effect::mark(Look look, float size, Color color, float seconds) {
    // Growth keys are fractions of the life, so the division makes the mark spread in 0.12 s
    // however long it lies: for 3 s the key stands at 0.04. Only with seconds above 0.12 does the
    // key fall inside the life.
    return layer(look, {.burst = 1,
                        .life = seconds,
                        .ground = ParticleGround::Mark,
                        .facing = ParticleFacing::Flat,
                        .size = {size * 0.9f, size * 1.1f},
                        .angle = kAnyAngle,
                        .growth = {{0, 0.3f}, {0.12f / seconds, 1}},
                        .color = color});
}

Effect& Effect::debris(Look look, int count, Range size, float speed, Color color) {
    // The single opacity key keeps the lumps solid; they go by shrinking over the last fifth of
    // their life, which is 0.18 to 0.28 s.
    return layer(look, {.burst = count,
                        .extent = glm::vec3(8),
                        .spread = {10, 65},
                        .speed = {speed * 0.5f, speed},
                        .life = {0.9f, 1.4f},
                        .gravity = kGravity * 1.4f,
                        .ground = ParticleGround::Bounce,
                        .size = size,
                        .angle = kAnyAngle,
                        .spin = {-500, 500},
                        .growth = {{0.8f, 1}, {1, 0}},
                        .color = color,
                        .opacity = {{0, 1}}});
}

}  // namespace arkon::content
