#pragma once

#include <string>
#include <string_view>

#include "content/effects/Palette.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

/// The parts that effects are put together from.
namespace arkon::content {

/// A particle picture and the way it is laid over the scene.
struct Look {
    /// Back to front.
    enum class Stratum { Ground, Halo, Smoke, Fire, Debris, Light };
    /// Added light blooms, but takes on the ground's hue and is lost on snow, so most things cover instead.
    enum class Paint {
        Cover,
        Hot,  ///< Covers, with the picture's core burnt out to white inside a rim of the particle's colour.
        Add,
    };

    std::string_view texture;  ///< Under "Effects/".
    Stratum stratum;
    Paint paint = Paint::Cover;
};

namespace looks {
using enum Look::Stratum;
using enum Look::Paint;
inline constexpr Look kScorch{"Scorch", Ground};
inline constexpr Look kCrack{"Crack", Ground};
inline constexpr Look kHotCrack{"Crack", Ground, Add};
inline constexpr Look kSplat{"Splat", Ground};
inline constexpr Look kPuddle{"Puddle", Ground};
inline constexpr Look kShockwave{"Shockwave", Ground, Hot};
inline constexpr Look kSeal{"Seal", Ground};
inline constexpr Look kHalo{"Glow", Halo};
inline constexpr Look kSmoke{"Smoke", Smoke};
inline constexpr Look kMist{"Mist", Smoke};
inline constexpr Look kFireball{"Fireball", Fire};
inline constexpr Look kFlame{"Flame", Fire};
inline constexpr Look kRock{"Rock", Debris};
inline constexpr Look kShard{"Shard", Debris};
inline constexpr Look kDroplet{"Droplet", Debris};
inline constexpr Look kSplash{"Splat", Debris};
inline constexpr Look kBubble{"Bubble", Debris};
inline constexpr Look kSnowflake{"Snowflake", Debris};
inline constexpr Look kStar{"Star", Debris};
inline constexpr Look kRing{"Ring", Debris};
inline constexpr Look kShaft{"Shaft", Debris};
inline constexpr Look kSpark{"Spark", Light, Hot};
inline constexpr Look kArc{"Arc", Light, Hot};
inline constexpr Look kFlash{"Flash", Light, Hot};
inline constexpr Look kTwinkle{"Twinkle", Light, Hot};
inline constexpr Look kGlow{"Glow", Light, Add};
}  // namespace looks

std::shared_ptr<engine::Material> makeMaterial(Look look);

/// Adds a child that holds one layer of particles.
engine::ParticleSystem& addLayer(engine::SceneObject& parent, std::string name, Look look,
                                 engine::ParticleSettings settings);

/// Turns a template's root, with effects already below it, into a loose effect: one that is played through its root and
/// destroys itself, after `seconds` or else when its last particle has died.
engine::ParticleSystem& makeLoose(engine::SceneObject& root, std::optional<float> seconds = {});

/// Builds an effect layer by layer, under a new child whose own system commands them all.
class Effect {
public:
    Effect(engine::SceneObject& parent, std::string name, float scale = 1);

    Effect& layer(Look look, engine::ParticleSettings settings);

    // Layers that many effects share.
    /// A star of light that is gone in a blink.
    Effect& flash(float size, engine::Color color);
    /// A bloom in front of everything, dying away.
    Effect& blaze(float size, engine::Color color, float seconds);
    /// Light thrown on the surroundings, dying away.
    Effect& afterglow(float size, engine::Color color, float seconds);
    /// A burst of streaks that arc and fall.
    Effect& sparks(int count, float speed, engine::Color color = kSparkColor);
    /// Sparks without end.
    Effect& sparkStream(float rate, float speed, engine::Color color = kSparkColor);
    /// A glow that flickers without end and stays with the object.
    Effect& flicker(Look look, float size, engine::Color color);
    /// A ring that runs out over the ground.
    Effect& wave(Look look, float diameter, engine::Color color, float seconds);
    /// A mark on the ground that fades after a while.
    Effect& mark(Look look, float size, engine::Color color, float seconds);
    /// Lumps that are thrown up and bounce.
    Effect& debris(Look look, int count, engine::Range size, float speed, engine::Color color);

    engine::SceneObject& object() const { return group; }
    engine::ParticleSystem& system() const { return *group.get<engine::ParticleSystem>(); }

private:
    engine::SceneObject& group;
};

inline constexpr float kGravity = 300;  ///< Units/s².
inline constexpr engine::Range kAnyAngle{0, 360};
/// Puts the root of the arc picture on the particle, so that arcs radiate.
inline const glm::vec2 kArcRoot{-0.85f, 0};

// Courses of a particle's size or opacity.
inline const engine::Keyframes<float> kFadeOut{{0, 1}, {1, 0}};
inline const engine::Keyframes<float> kFadeInOut{{0, 0}, {0.25f, 1}, {0.6f, 0.8f}, {1, 0}};
inline const engine::Keyframes<float> kShrink{{0, 1}, {0.5f, 0.85f}, {1, 0}};
inline const engine::Keyframes<float> kSwell{{0, 0.4f}, {0.25f, 0.8f}, {1, 1.25f}};
/// Pops up and dwindles away, as a cartoon puff does.
inline const engine::Keyframes<float> kPuff{{0, 0.35f}, {0.15f, 0.85f}, {0.45f, 1}, {0.8f, 0.75f}, {1, 0.3f}};
/// Fire as it cools to soot.
inline const engine::Keyframes<engine::Color> kCooling{
    {0.45f, {1, 1, 1, 1}}, {0.7f, {0.95f, 0.68f, 0.45f, 1}}, {0.95f, {0.35f, 0.26f, 0.3f, 1}}};

}  // namespace arkon::content
