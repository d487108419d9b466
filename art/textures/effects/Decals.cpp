// Marks left on the ground.

#include "kit/image/Noise.h"
#include "kit/image/Shapes.h"

using namespace art::image;
using glm::vec2;

namespace {

Color splat(vec2 p, int cell) {
    constexpr int kArms = 9;
    float outline = circle(p, {}, 0.36f);
    for (int i = 0; i < kArms; ++i) {
        const vec2 way = polar((i + 0.7f * chance(i, cell)) / kArms);
        const float reach = 0.4f + 0.32f * chance(i, cell + 10);
        const float blob = 0.05f + 0.07f * chance(i, cell + 20);
        // Merge blends arm and blob softly into the body, as a liquid would join.
        outline = merge(outline, stroke(p, {}, way * reach, 0.1f, 0.02f), 0.1f);
        outline = merge(outline, circle(p, way * reach, blob), 0.07f);
        // Every other arm throws a loose drop. A plain min keeps it sharp and apart. At the
        // longest reach it ends near 0.97, just inside the square.
        if (i % 2 == 0) outline = std::min(outline, circle(p, way * (reach + 0.2f), blob * 0.4f));
    }
    return grey(0.72f + 0.28f * ramp(outline, -0.02f, -0.12f), fill(outline, 0.02f));
}

Color scorch(vec2 p, int /*cell*/) {
    const float r = glm::length(p);
    // The angle is scaled by 14 and the noise repeats every 14, so there is no seam where the turn
    // wraps. Change both together.
    const float rays = fractal({turnsOf(p) * 14, r * 0.7f}, 3, 1, 14);
    const float soot = ramp(r, 0.2f + 1.15f * rays, 0.2f) * ramp(r, 1, 0.8f);
    return grey(0.5f + 0.5f * r, soot * (0.65f + 0.6f * fractal(p * 7.f, 3, 2)));
}

/// Broken ground: cracks that thin out away from the blow.
Color crack(vec2 p, int /*cell*/) {
    const vec2 bent = p + (vec2(fractal(p * 5.f, 2, 1), fractal(p * 5.f, 2, 2)) - 0.5f) * 0.16f;
    const float r = glm::length(bent);
    // Cells are laid out by angle, so they widen outwards; multiplying by r turns the gap back
    // into a distance on the picture.
    const float gap = cells({turnsOf(bent) * 9, r * 2.1f}, 5, 9).border * r;
    // The 0.008 taken off makes the width negative far out, which closes the cracks before the
    // edge.
    const float width = 0.055f * ramp(r, 1.05f, 0.1f) - 0.008f;
    return grey(1, std::max(fill(gap - width, 0.012f), 0.3f * bell(gap, 0.12f)) * ramp(r, 0.95f, 0.7f));
}

/// A pool of sludge with swirls of scum, in a rim of burnt ground.
Color puddle(vec2 p, int /*cell*/) {
    // The radius varies from 0.68 to 0.98, and the noise repeats every 9 to match the angle.
    const float outline = glm::length(p) - 0.68f - 0.3f * noise({turnsOf(p) * 9, 0.5f}, 6, 9);
    const float swirl = fractal(p * 2.5f + 1.5f * noise(p * 2.f, 8), 2, 7);
    // Scum lies where the swirl crosses 0.5, which draws thin lines and not patches.
    const float scum = bell(swirl - 0.5f, 0.035f);
    const float sludge = 0.55f + 0.4f * swirl + 0.2f * scum + 0.3f * bell(outline + 0.07f, 0.05f);
    // The sludge stops 0.035 short of the outline; the dark 0.25 left over is the burnt rim.
    return grey(glm::mix(0.25f, sludge, fill(outline + 0.035f, 0.02f)), fill(outline, 0.05f));
}

}  // namespace

void art::bake(const Oven& oven) {
    Image::sprites(128, 2, splat).save(oven, "Effects/Splat");
    Image::sprites(256, 1, scorch).save(oven, "Effects/Scorch");
    Image::sprites(256, 1, crack).save(oven, "Effects/Crack");
    Image::sprites(256, 1, puddle).save(oven, "Effects/Puddle");
}
