// Things that shine: colourless shapes, tinted when they are drawn.

#include "kit/image/Noise.h"
#include "kit/image/Shapes.h"

using namespace art::image;
using glm::vec2;

namespace {

/// White, fading out before the edge of its square.
Color light(vec2 p, float strength) {
    return grey(1, std::min(strength, 1.f) * ramp(glm::length(p), 1, 0.85f));
}

/// For pictures that are drawn at four times their colour: the rim shows that colour and the core burns out to white.
Color hot(vec2 p, float core, float strength) {
    return grey(glm::mix(0.25f, 1.f, core), light(p, strength).a);
}

Color glow(vec2 p, int /*cell*/) {
    const float r = glm::length(p);
    return light(p, 0.4f * bell(r, 0.25f) + 0.65f * bell(r, 0.55f));
}

/// A streak flying toward +x.
Color spark(vec2 p, int /*cell*/) {
    const float body = stroke(p, {-0.85f, 0}, {0.35f, 0}, 0.06f, 0.45f);
    return hot(p, ramp(body, -0.05f, -0.35f), fill(body, 0.14f) * ramp(p.x, -1, -0.1f));
}

Color flash(vec2 p, int cell) {
    constexpr int kRays = 11;
    float rays = circle(p, {}, 0.2f);
    for (int i = 0; i < kRays; ++i) {
        const float length = i % 2 == 0 ? 0.75f + 0.2f * chance(i, cell) : 0.42f + 0.2f * chance(i, cell);
        const vec2 tip = polar((i + 0.6f * chance(i, cell + 9)) / kRays, length);
        rays = merge(rays, stroke(p, {}, tip, 0.11f, 0), 0.05f);
    }
    return hot(p, ramp(rays, 0.02f, -0.17f), fill(rays, 0.02f) + 0.55f * bell(glm::length(p), 0.55f));
}

Color twinkle(vec2 p, int /*cell*/) {
    const float rays = merge(stroke(kaleidoscope(p, 4), {}, {0.95f, 0}, 0.13f, 0), circle(p, {}, 0.16f), 0.15f);
    return hot(p, ramp(rays, 0.02f, -0.15f), fill(rays, 0.05f) + 0.5f * bell(glm::length(p), 0.45f));
}

Color ring(vec2 p, int /*cell*/) {
    const float out = glm::length(p) - 0.84f;
    return grey(1, fill(std::abs(out) - 0.02f, 0.02f) + 0.45f * bell(out, 0.075f));
}

/// A sharp front with a streaked wake inside it. Drawn hot.
Color shockwave(vec2 p, int /*cell*/) {
    const float r = glm::length(p);
    const float streaks = noise({turnsOf(p) * 28, r}, 3, 28);
    const float wake = ramp(r, 0.35f + 0.4f * streaks, 0.98f);
    const float front = bell(r - 0.93f, 0.02f);
    return grey(0.25f + 0.4f * front, (wake * wake * 0.6f + 0.4f * front) * ramp(r, 0.98f, 0.94f));
}

/// Distance to a jagged line that thins toward its end.
float zigzag(vec2 p, vec2 from, vec2 to, float radius, int seed) {
    constexpr int kLegs = 7;
    const vec2 across = vec2(from.y - to.y, to.x - from.x) * 0.13f;
    float distance = 1;
    vec2 last = from;
    for (int i = 1; i <= kLegs; ++i) {
        const float t = static_cast<float>(i) / kLegs;
        const float swing = i == kLegs ? 0 : (i % 2 * 2 - 1) * chance(i, seed);
        const vec2 next = glm::mix(from, to, t) + across * swing;
        distance = std::min(distance, stroke(p, last, next, radius * (1.15f - t), radius * (1 - t)));
        last = next;
    }
    return distance;
}

/// A forked discharge, from the left edge toward +x.
Color arc(vec2 p, int cell) {
    const vec2 forkTip = {0.5f, cell % 2 == 0 ? 0.55f : -0.55f};
    const float distance =
        std::min(zigzag(p, {-0.85f, 0}, {0.88f, 0}, 0.042f, cell), zigzag(p, {-0.25f, 0}, forkTip, 0.03f, cell + 7));
    return hot(p, ramp(distance, 0.02f, -0.025f), fill(distance - 0.015f, 0.02f) + 0.45f * bell(distance, 0.1f));
}

/// A leader's seal: a double ring with chevrons that point outward.
Color seal(vec2 p, int /*cell*/) {
    const float r = glm::length(p);
    const float rings = std::min(std::abs(r - 0.88f) - 0.025f, std::abs(r - 0.55f) - 0.012f);
    const float lines = std::min(rings, stroke(kaleidoscope(p, 8), {0.78f, 0}, {0.63f, 0.13f}, 0.03f, 0.025f));
    return grey(1, (fill(lines, 0.015f) + 0.3f * bell(lines, 0.08f) + 0.15f) * ramp(r, 1, 0.88f));
}

/// A shaft of light that stands on the bottom edge.
Color shaft(vec2 p, int /*cell*/) {
    const float across = (0.55f * bell(p.x, 0.2f) + 0.5f * bell(p.x, 0.6f)) * ramp(std::abs(p.x), 1, 0.7f);
    return grey(1, across * ramp(p.y, 1, -0.6f) * ramp(p.y, -1, -0.92f));
}

}  // namespace

void art::bake(const Oven& oven) {
    Image::sprites(64, 1, glow).save(oven, "Effects/Glow");
    Image::sprites(32, 1, spark).save(oven, "Effects/Spark");
    Image::sprites(128, 2, flash).save(oven, "Effects/Flash");
    Image::sprites(64, 1, twinkle).save(oven, "Effects/Twinkle");
    Image::sprites(256, 1, ring).save(oven, "Effects/Ring");
    Image::sprites(256, 1, shockwave).save(oven, "Effects/Shockwave");
    Image::sprites(128, 2, arc).save(oven, "Effects/Arc");
    Image::sprites(256, 1, seal).save(oven, "Effects/Seal");
    Image::sprites(64, 1, shaft).save(oven, "Effects/Shaft");
}
