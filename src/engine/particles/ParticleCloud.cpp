/*
 * Gives particles their birth, steps them through time and turns them into quads. A spawn draws
 * its values in the emitter's axes, moves them to the world if the settings ask for it, and
 * catches up on the particle's age with the same Flight step that advance applies to the living.
 * Particles stay in the order they were added and only while their age is below their life; append
 * relies on both. Chance comes from looksRandom, so nothing here shifts the rules' numbers.
 */
#include "engine/particles/ParticleCloud.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/Batch.h"
#include "engine/render/View.h"

namespace engine {
namespace {

constexpr float kMarkHeight = 0.6f;  ///< Above the ground, so the two don't fight for the same depth.
constexpr float kBounciness = 0.35f;
constexpr float kBounceGrip = 0.5f;  ///< The share of its slide and spin that a particle keeps in a bounce.
constexpr float kSwayRate = 2.5f;    ///< Radians/s.

float draw(Range range) {
    return looksRandom().real(range.min, range.max);
}

glm::vec2 onCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Spread evenly over the band of the sphere that the settings allow.
glm::vec3 drawDirection(const ParticleSettings& settings, glm::vec2 heading) {
    // This is the cosine of the angle to the axis. Drawing it evenly spreads directions evenly by
    // area, where drawing the angle would crowd the axis. Cosine falls as the angle grows, so the
    // widest angle gives the lower bound: 0..180 degrees becomes -1..1.
    const float along = draw({onCircle(settings.spread.max).x, onCircle(settings.spread.min).x});
    // Rounding can push the difference just below 0, whose root would be NaN.
    const glm::vec2 aside = heading * std::sqrt(std::max(1 - along * along, 0.f));
    return glm::quat(kUp, settings.direction) * glm::vec3(aside.x, along, aside.y);
}

/// In a shape of extent 1.
glm::vec3 drawPlace(EmitterShape shape, glm::vec2 heading, glm::vec3 direction) {
    const glm::vec3 level(heading.x, 0, heading.y);
    switch (shape) {
        // Placed along its own flight direction, so it moves outward; the cube root fills the
        // volume evenly, as the square root below fills the disc's area.
        case EmitterShape::Ball: return direction * std::cbrt(draw({0, 1}));
        case EmitterShape::Disc: return level * std::sqrt(draw({0, 1}));
        case EmitterShape::Ring: return level;
        case EmitterShape::Box: return {draw({-1, 1}), draw({-1, 1}), draw({-1, 1})};
    }
    return {};
}

void bounce(Particle& particle) {
    // A particle that already rises is left alone, or a second step below ground would turn it
    // down again.
    if (particle.position.y >= 0 || particle.velocity.y >= 0) return;
    particle.position.y = 0;
    // Falling at 10 and sliding at 4, it leaves rising at 3.5 and sliding at 2.
    particle.velocity *= glm::vec3(kBounceGrip, -kBounciness, kBounceGrip);
    particle.spin *= kBounceGrip;
}

/// What a stretch of time does to any particle of one system.
class Flight {
public:
    // Works out once what is the same for each particle in the step. With drag, speed decays
    // exponentially, and coastTime is how long the starting speed would need to cover the same
    // distance: drag 2 over 0.5 s keeps 0.37 of the speed and coasts 0.32 s. Without drag it is
    // the whole step, which also avoids dividing by 0.
    Flight(const ParticleSettings& settings, const EmitterPose& emitter, float seconds)
        : settings(settings),
          seconds(seconds),
          // Most systems have no drag and no orbit, and a system makes a flight every frame and for every birth.
          keptSpeed(settings.drag != 0 ? std::exp(-settings.drag * seconds) : 1),
          coastTime(settings.drag > 0 ? (1 - keptSpeed) / settings.drag : seconds),
          sway(settings.sway * emitter.scale * seconds),
          fall(-kUp * settings.gravity * emitter.scale * seconds),
          turn(settings.orbit != 0 ? glm::angleAxis(glm::radians(settings.orbit * seconds), kUp) : kNoRotation),
          hub(emitter.position) {
        if (settings.space == ParticleSpace::World) return;
        // Local particles live in the emitter's axes, so gravity is turned into them to keep
        // pulling down the world's vertical, and the hub becomes their origin.
        fall = glm::inverse(emitter.rotation) * fall;
        hub = {};
    }

    void carry(Particle& particle) const {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        // Half the fall before the move and half after, so that an arc is the same at any frame rate.
        particle.velocity += fall / 2.f;
        // With gravity 10 and no drag, a particle at rest falls 5 units in one step of 1 s, and
        // also in two of 0.5 s: 1.25, then 3.75.
        particle.position += particle.velocity * coastTime;
        particle.velocity = particle.velocity * keptSpeed + fall / 2.f;
        if (sway != 0) {
            // The quirk spans ten full turns of phase, so particles that share a picture still
            // sway out of step. The drift moves only the position; velocity, and with it the
            // stretch, doesn't see it.
            const glm::vec2 drift = onCircle(particle.quirk * 3600 + glm::degrees(particle.age * kSwayRate)) * sway;
            particle.position += glm::vec3(drift.x, 0, drift.y);
        }
        if (settings.orbit != 0) particle.position = hub + turn * (particle.position - hub);
        // Comes last, so it judges the height where the step ends.
        if (settings.ground == ParticleGround::Bounce) bounce(particle);
    }

private:
    // Held by reference, so a flight must not outlive the settings it was made from.
    const ParticleSettings& settings;
    float seconds;
    // Must stay declared before coastTime, whose initializer reads it.
    float keptSpeed;
    float coastTime;
    float sway;
    glm::vec3 fall;
    glm::quat turn;
    glm::vec3 hub;
};

/// A picture's unit axes in the world, and how fast it crosses the screen along the first.
struct Plane {
    glm::vec3 right;
    glm::vec3 up;
    // Stays 0 unless the facing is Velocity, so stretch widens no other picture.
    float speed = 0;
};

Plane planeOf(ParticleFacing facing, const View& view, float angle, glm::vec3 velocity) {
    Plane plane = facing == ParticleFacing::Flat ? Plane{-kForward, kRight} : Plane{view.right, view.up};
    glm::vec2 turn = onCircle(angle);
    if (facing == ParticleFacing::Velocity) {
        const glm::vec2 onScreen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
        plane.speed = glm::length(onScreen);
        // A particle flying straight at the camera has no course on screen; it keeps the turn from
        // its angle, and nothing is divided by 0.
        if (plane.speed > 0) turn = onScreen / plane.speed;
    }
    return {plane.right * turn.x + plane.up * turn.y, plane.up * turn.x - plane.right * turn.y, plane.speed};
}

}  // namespace

float ParticleCloud::nextTurn() {
    constexpr float kGoldenStep = 0.382f;
    constexpr float kJitter = 0.03f;
    // Each turn lies 0.382 past the last and wraps: 0.1, 0.482, 0.864, 0.246. The jitter below is
    // not stored, so it can't add up and spoil the spacing.
    lastTurn = lastTurn ? glm::fract(*lastTurn + kGoldenStep) : draw({0, 1});
    return glm::fract(*lastTurn + draw({0, 2 * kJitter}));
}

void ParticleCloud::spawn(const ParticleSettings& settings, const EmitterPose& emitter, float age) {
    if (particles_.size() >= kCapacity) return;
    // One turn sets both the heading and the place in the angle range, so a burst is spread evenly
    // in both: 0.25 means a heading of 90 degrees and a quarter of the way from angle.min to
    // angle.max.
    const float turn = nextTurn();
    const glm::vec2 heading = onCircle(turn * 360);
    const glm::vec3 direction = drawDirection(settings, heading);
    Particle particle{
        .position = (settings.offset + drawPlace(settings.shape, heading, direction) * settings.extent) * emitter.scale,
        .velocity = direction * draw(settings.speed) * emitter.scale,
        .color = lerp(settings.color, settings.otherColor.value_or(settings.color), draw({0, 1})),
        .size = draw(settings.size) * emitter.scale,
        .angle = lerp(settings.angle.min, settings.angle.max, turn),
        .spin = draw(settings.spin),
        .life = draw(settings.life),
        .quirk = draw({0, 1}),
    };
    if (settings.space == ParticleSpace::World) {
        particle.position = emitter.position + emitter.rotation * particle.position;
        particle.velocity = emitter.rotation * particle.velocity;
    }
    if (settings.ground == ParticleGround::Mark) {
        // Only height above the plane counts: with size 10, a birth at y = 12 is dropped, and one
        // at any depth below 0 is raised to the mark's height.
        if (particle.position.y > particle.size) return;
        particle.position.y = kMarkHeight;
    }
    Flight(settings, emitter, age).carry(particle);
    // Keeps out a particle that would have died before this moment. As age starts at 0 or more,
    // this also means that each stored life is above 0, so append can divide by it.
    if (particle.age < particle.life) particles_.push_back(particle);
}

void ParticleCloud::advance(const ParticleSettings& settings, const EmitterPose& emitter, float seconds) {
    const Flight flight(settings, emitter, seconds);
    for (Particle& particle : particles_) flight.carry(particle);
    // Keeps the order of the survivors, which puts the youngest on top when drawn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleCloud::append(Batch& batch, const View& view, const ParticleSettings& settings,
                           const EmitterPose& emitter) const {
    // World particles already hold world positions and get the identity pose. Local ones need
    // position and rotation only, since the emitter's scale went in at birth.
    const EmitterPose frame = settings.space == ParticleSpace::Local ? emitter : EmitterPose{};
    const int pictures = settings.sheetSide * settings.sheetSide;
    const float cellSize = 1.f / settings.sheetSide;

    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const Plane plane = planeOf(settings.facing, view, particle.angle, frame.rotation * particle.velocity);
        const float height = particle.size * settings.growth.at(t);
        // Half the width, as the quad is built outward from its centre: height 10, aspect 1, speed
        // 50 and stretch 0.1 give (10 + 5) / 2 = 7.5.
        const glm::vec3 right = plane.right * (height * settings.aspect + plane.speed * settings.stretch) / 2.f;
        const glm::vec3 up = plane.up * height / 2.f;

        glm::vec3 centre = frame.position + frame.rotation * particle.position;
        // A pivot x of -1 moves the centre half a width to the right, so the left edge sits on the
        // particle.
        centre -= right * settings.pivot.x + up * settings.pivot.y;
        // A picture stands for a ball, so it is drawn at the ball's front and the ground doesn't slice it.
        if (settings.facing != ParticleFacing::Flat) centre += view.towardsViewer(centre) * height * 0.6f;

        Color color = particle.color * settings.tint.at(t);
        color.a *= settings.opacity.at(t);
        // On a sheet of 2 by 2, quirk 0.6 gives picture 2, whose corner is (0, 1) and whose
        // texture runs from (0, 0.5) to (0.5, 1). The quirk is fixed at birth, so the picture
        // never changes.
        const int picture = static_cast<int>(particle.quirk * pictures) % pictures;
        const glm::vec2 corner = glm::vec2(glm::ivec2(picture % settings.sheetSide, picture / settings.sheetSide));
        batch.sprite(centre, right, up, color, corner * cellSize, (corner + 1.f) * cellSize);
    }
}

}  // namespace engine
