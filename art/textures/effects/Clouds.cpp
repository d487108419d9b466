// Smoke and fire, four variants to a sheet.

#include "kit/image/Noise.h"
#include "kit/image/Shapes.h"

using namespace art::image;
using glm::vec2;
using glm::vec3;

namespace {

/// A heap of balls seen from the front.
struct Billow {
    // Starts well outside, so the first ball merged in sets the shape.
    float outline = 1;  ///< Signed distance.
    float height = 0;   ///< Toward the viewer.
    vec3 normal{0, 0, 1};
};

Billow billow(vec2 p, int seed) {
    constexpr int kBalls = 11;
    constexpr int kInnerBalls = 3;
    constexpr float kCreaseSharpness = 28;
    // Bends the point by up to 0.045 each way, so the balls lose their perfect circles.
    p += (vec2(noise(p * 4.f, seed), noise(p * 4.f, seed + 5)) - 0.5f) * 0.09f;
    Billow heap;
    // The tiny z keeps normalize from dividing by zero where no ball covers the point; the normal
    // then faces the viewer.
    vec3 normals{0, 0, 1e-6f};
    for (int i = 0; i < kBalls; ++i) {
        const bool inner = i < kInnerBalls;
        // Inner and outer balls each spread over a full turn. The outer ones start at 3/8 and run
        // past 1, which only wraps round.
        const float turns = (i + 0.6f * chance(i, seed)) / (inner ? kInnerBalls : kBalls - kInnerBalls);
        const vec2 centre = polar(turns, inner ? 0.22f : 0.46f + 0.1f * chance(i, seed + 10));
        const float radius = (inner ? 0.36f : 0.22f) + 0.13f * chance(i, seed + 20);
        // Merged before the bulge test below, because points outside a ball still need their
        // distance for the soft edge.
        heap.outline = merge(heap.outline, circle(p, centre, radius), 0.05f);

        const vec2 offset = (p - centre) / radius;
        // Height of a unit ball above this point; the clamp keeps the root real outside it.
        const float bulge = std::sqrt(std::max(1 - glm::dot(offset, offset), 0.f));
        const float height = bulge * radius + (inner ? 0.06f : 0);
        if (bulge <= 0) continue;
        heap.height = std::max(heap.height, height);
        // The ball in front wins: a lead of 0.1 in height weighs about 16 times more (e to the
        // 2.8). The bulge factor brings a ball's share to zero at its rim, so normals do not jump
        // there.
        normals += vec3(offset, bulge) * std::exp(height * kCreaseSharpness) * bulge;
    }
    heap.normal = glm::normalize(normals);
    return heap;
}

Color smoke(vec2 p, int cell) {
    const Billow heap = billow(p, cell);
    const float lit = ramp(glm::dot(heap.normal, glm::normalize(vec3(-0.35f, 0.7f, 0.6f))), -0.3f, 1);
    return grey(0.73f + 0.23f * lit + 0.07f * p.y, fill(heap.outline + 0.03f, 0.09f));
}

/// Hottest where it bulges toward the viewer, with cooler creases and rim.
Color fireball(vec2 p, int cell) {
    // The offset of 40 gives fireballs other heaps than the smoke of the same cell.
    const Billow heap = billow(p, cell + 40);
    const float heat = heap.height * 0.5f + heap.normal.z * 0.45f + 0.28f * bell(glm::length(p), 0.55f) +
                       0.7f * (fractal(p * 2.6f, 3, cell) - 0.5f);
    const Color color =
        gradient(heat, {{0.1f, rgb(0xe84a10)}, {0.45f, rgb(0xff8414)}, {0.72f, rgb(0xffc628)}, {1.02f, rgb(0xfff6b4)}});
    return color * grey(1, fill(heap.outline + 0.02f, 0.085f));
}

/// A tongue that licks upward.
Color flame(vec2 p, int cell) {
    // Even cells lick to the left (-1), odd ones to the right (+1).
    const float side = cell % 2 * 2 - 1;
    const float rise = ramp(p.y, -0.6f, 0.9f);
    // Rise is zero below -0.6, so the foot stays still while the tip sways.
    p.x += rise * 0.17f * std::sin(p.y * 5 + cell * 1.7f);
    const float body = stroke(p, {0, -0.42f}, {0, 0.92f}, 0.46f, 0);
    const float lick = stroke(p, {side * 0.2f, -0.35f}, {side * 0.52f, 0.2f + 0.3f * chance(cell)}, 0.25f, 0);
    const float outline = merge(body, lick, 0.06f);
    // The negated outline is the depth inside the flame, so the middle is palest; taking off rise
    // cools the tip.
    const Color color =
        gradient(-outline - 0.12f * rise,
                 {{-0.12f, rgb(0xf84c0c)}, {0.02f, rgb(0xff9018)}, {0.15f, rgb(0xffd23c)}, {0.38f, rgb(0xfffbdc)}});
    return color * grey(1, fill(outline, 0.08f));
}

/// Thin vapour without a shape of its own.
Color mist(vec2 p, int cell) {
    const float density = fractal(p * 1.6f, 3, cell);
    // The second ramp reaches zero at 0.98, so no cloud is cut off by its square.
    return grey(1, ramp(density, 0.15f, 0.75f) * ramp(glm::length(p), 0.98f, 0.15f));
}

}  // namespace

void art::bake(const Oven& oven) {
    Image::sprites(128, 2, smoke).save(oven, "Effects/Smoke");
    Image::sprites(128, 2, fireball).save(oven, "Effects/Fireball");
    Image::sprites(64, 2, flame).save(oven, "Effects/Flame");
    Image::sprites(64, 2, mist).save(oven, "Effects/Mist");
}
