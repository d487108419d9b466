// Small solid things that fly about.

#include <vector>

#include "kit/image/Noise.h"
#include "kit/image/Shapes.h"

using namespace art::image;
using glm::vec2;

namespace {

/// A flat-shaded lump: a fan of facets round an off-centre peak, lit from the top left.
Color faceted(vec2 p, int cornerCount, vec2 extent, float darkest, int seed) {
    std::vector<vec2> corners;
    corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) {
        // The random shift is at most 0.4 of a corner's slot, so corners stay in order round the
        // lump and the outline cannot cross itself.
        corners.push_back(polar((i + 0.4f * chance(i, seed)) / cornerCount, 0.7f + 0.3f * chance(i, seed + 5)) *
                          extent);
    }
    const vec2 peak = vec2(-0.15f, 0.2f) * extent;
    float brightness = darkest;
    float nearest = 2;
    for (int i = 0; i < cornerCount; ++i) {
        const std::array facet{peak, corners[i], corners[(i + 1) % cornerCount]};
        const float distance = polygon(p, facet);
        // The nearest facet gives the shade, even for a point just outside the lump, so the soft
        // rim has a colour too.
        if (distance >= nearest) continue;
        nearest = distance;
        // The sum of the two outer corners stands for the way the facet faces. Facing the light
        // gives 1, facing away gives darkest, and sideways lies halfway: 0.81 for a shard.
        const float lit = glm::dot(glm::normalize(facet[1] + facet[2]), polar(0.33f));
        brightness = glm::mix(darkest, 1.f, 0.5f + 0.5f * lit);
    }
    // Coverage comes from the whole outline, not from the facets, so no seams show between them.
    return grey(brightness, fill(polygon(p, corners), 0.04f));
}

Color shard(vec2 p, int cell) {
    return faceted(p, 4, {0.95f, 0.5f}, 0.62f, cell);
}

Color rock(vec2 p, int cell) {
    // Adding 20 keeps the rocks from reusing the random numbers of the shards.
    return faceted(p, 6, {0.92f, 0.82f}, 0.5f, cell + 20);
}

Color snowflake(vec2 p, int /*cell*/) {
    // Folding the square lets one arm with one spur serve for all six.
    const vec2 arm = kaleidoscope(p, 6);
    const float crystal = std::min({stroke(arm, {}, {0.85f, 0}, 0.08f, 0.05f), circle(p, {}, 0.2f),
                                    stroke(arm, {0.48f, 0}, {0.68f, 0.22f}, 0.06f, 0.045f)});
    return grey(1, fill(crystal, 0.04f) + 0.3f * ramp(glm::length(p), 1, 0.2f));
}

Color bubble(vec2 p, int /*cell*/) {
    const float r = glm::length(p);
    const float gleam = fill(stroke(p, {-0.46f, 0.25f}, {-0.24f, 0.48f}, 0.12f, 0.1f), 0.06f);
    // The gleam is never below zero, so the lower half stays at 0.8 and only the top brightens.
    // Coverage grows from 0.3 in the middle to full near the rim.
    return grey(0.8f + 0.2f * std::max(gleam, p.y),
                (0.3f + 0.7f * ramp(r, 0.5f, 0.85f) + gleam) * fill(r - 0.9f, 0.05f));
}

/// A glossy drop flying toward +x.
Color droplet(vec2 p, int /*cell*/) {
    const float outline = stroke(p, {-0.88f, 0}, {0.3f, 0}, 0.04f, 0.6f);
    const float gleam = fill(circle(p, {0.42f, 0.22f}, 0.17f), 0.1f);
    return grey(0.75f + 0.17f * ramp(outline, 0, -0.3f) + 0.1f * gleam, fill(outline, 0.06f));
}

/// The gold star that circles a stunned head.
Color star(vec2 p, int /*cell*/) {
    const std::array point{vec2(-0.2f, 0), polar(-0.1f, 0.38f), vec2(0.76f, 0), polar(0.1f, 0.38f)};
    const vec2 folded = kaleidoscope({p.y, p.x}, 5);
    // Taking 0.17 off the distance swells the shape and rounds its corners; the tip moves from
    // 0.76 to 0.93, still inside the square.
    const float outline = polygon(folded, point) - 0.17f;
    const Color face = gradient(p.y, {{-0.6f, rgb(0xffb81e)}, {0.5f, rgb(0xfff7a0)}});
    // The gold begins 0.11 inside the outline, which leaves a brown rim.
    return glm::mix(rgb(0x9a4a08), face, fill(outline + 0.11f, 0.03f)) * grey(1, fill(outline, 0.03f));
}

}  // namespace

void art::bake(const Oven& oven) {
    Image::sprites(64, 2, shard).save(oven, "Effects/Shard");
    Image::sprites(64, 2, rock).save(oven, "Effects/Rock");
    Image::sprites(64, 1, snowflake).save(oven, "Effects/Snowflake");
    Image::sprites(64, 1, bubble).save(oven, "Effects/Bubble");
    Image::sprites(32, 1, droplet).save(oven, "Effects/Droplet");
    Image::sprites(64, 1, star).save(oven, "Effects/Star");
}
