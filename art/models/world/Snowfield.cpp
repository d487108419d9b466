// The snowfield: drifts and frozen pools in a fir wood. Its snow is blue, so that bolts still stand out.

#include "kit/world/Land.h"
#include "kit/world/Props.h"

using namespace art::image;
using namespace art::model;
using namespace art::world;

namespace {

// Paints a snowy ground with ice and tracks, then plants the wood round it. soil() starts from
// snow, lays ice where iciness() is above 0, covers both with slushy tracks and tints the
// outskirts. onSnow() asks the same wearAt() and iciness() whether a place is clear of track and
// pool, and the strewn tufts, stones and boulders are thinned by its answer. The tracks must be
// counted by kTracks throughout, or props and paint would disagree.
constexpr int kTracks = 3;
constexpr Paint kSnow{0xdde8f6};
constexpr Paint kSlate{0x66738c};
constexpr Paint kGranite{0x8a93a6};

/// Above 0 on a frozen pool.
float iciness(vec2 place, const Wear& wear) {
    // The last term holds pools back from the tracks. From 30 away the blended grain has to pass
    // 0.61 to freeze; at the track's edge it has to pass 0.86.
    return 0.85f * grain(place, 150, 52) + 0.15f * grain(place, 35, 53) - 0.61f - 0.25f * ramp(wear.edge, 30, 0);
}

float driftHeight(vec2 place) {
    // Halving y before the noise is read stretches the drifts to twice their length that way.
    const vec2 blown{place.x, place.y * 0.5f};
    return ramp(patches(blown, 80, 54), 0.42f, 0.52f) + 1.2f * grain(blown, 34, 55);
}

Color snow(vec2 place) {
    // Compares the height a short step away with the height here, which gives the slope towards
    // the light. The sign picks the bright or the shaded tint and the size its strength: a
    // difference of 0.2 mixes in 0.3, and the cap is 0.7.
    const float sunward = driftHeight(place + vec2(2.5f, -2.5f)) - driftHeight(place);
    const Color lying = glm::mix(rgb(0xa9bcd8), rgb(0xc4d2e6), ramp(driftHeight(place), 0.2f, 1.9f));
    return glm::mix(lying, sunward > 0 ? rgb(0xdbe3ee) : rgb(0x8fa5cc), std::min(std::abs(sunward) * 1.5f, 0.7f));
}

Color ice(vec2 place, float depth) {
    const Cell floe = cells((place + 8 * grain(place, 20, 56)) / 34.f, 4);
    const Color water =
        lightened(glm::mix(rgb(0x9ab9d6), rgb(0x7a9fc6), ramp(depth, 0, 0.09f)), 0.97f + 0.07f * floe.shade);
    // The grain sees only x - y, which is constant along a diagonal, so the glints come out as
    // straight streaks.
    const float glint = 0.16f * ramp(grain({place.x - place.y, 0}, 16, 57), 0.55f, 0.62f);
    return lightened(glm::mix(water, rgb(0xcfe6f4), 0.5f * ramp(floe.border, 0.05f, 0.01f) + glint),
                     1 - 0.14f * bell(depth, 0.012f));
}

Color soil(vec2 place) {
    const Wear wear = wearAt(place, kTracks);
    // A pale bank of snow, brightest 3 outside the track's edge.
    Color ground = lightened(snow(place), 1 + 0.06f * bell(wear.edge - 3, 3.5f));
    if (const float depth = iciness(place, wear); depth > 0)
        ground = glm::mix(ground, ice(place, depth), ramp(depth, 0, 0.005f));

    // Mud gathers in the ruts and towards the middle of a track, where the edge value falls from
    // -4 to -20.
    const float mud = ramp(patches(place, 30, 58) + 0.2f * wear.rut + 0.1f * ramp(wear.edge, -4, -20), 0.54f, 0.66f);
    const Color slush = glm::mix(rgb(0x9aa8c2), rgb(0x858698), mud);
    // Blends over only 2 units, so the tracks have a crisp border.
    ground = glm::mix(lightened(slush, 1 - 0.1f * wear.rut - 0.07f * ramp(wear.edge, -5, 0)), ground,
                      ramp(wear.edge, -1, 1));
    ground = glm::mix(ground, rgb(0x7f98c4), 0.45f * outskirts(place));
    return paved(lightened(ground, 0.975f + 0.05f * grain(place, 2.2f, 59)), place, rgb(0xb4bccb));
}

// A plain yes or no, with a margin on both counts: a place 3 from a track gives 0, and so does one
// at the very rim of a pool.
float onSnow(vec2 place) {
    const Wear wear = wearAt(place, kTracks);
    return wear.edge > 4 && iciness(place, wear) < -0.01f ? 1 : 0;
}

Shape snowed(const Shape& shape) {
    return capped(shape, kSnow);
}

Shape tree(int seed) {
    // Dead trees return early and carry no snow. The choice hangs on the seed alone, so a seed
    // brings back the same tree.
    if (scatter(seed, 1) > 0.78f) return deadTree({0x4a4048}, seed);
    return fir(Paint{0x276058}.shaded(1 + 0.15f * scatter(seed)), kSnow, seed);
}

void addRuins(Land& land) {
    // Snow is put on before the turn; turning about y leaves the upper faces upper.
    land.put(snowed(arch(kGranite)).turned({0, 14, 0}), {304, -190}, 46);
    land.put(snowed(brokenWall(5, 3, kGranite, 2)).turned({0, 8, 0}), {296, -260}, 46);
    land.put(snowed(brokenColumn(kGranite, 3)), {292, 215}, 30);
    land.put(snowed(brokenWall(4, 2, kGranite, 5)).turned({0, -10, 0}), {-292, 230}, 42);
    for (int i = 0; i < 2; ++i) land.put(tankTrap().turned({0, 50.f * i, 0}), {-290, -170 - 38 * i}, 22);
}

}  // namespace

void art::bake(const Oven& oven) {
    const auto rocks = [](int seed) { return snowed(boulders(14, kSlate, seed)); };
    const auto icicles = [](int seed) { return crystals(30, {0x7fc4f8, 0.4f}, seed); };
    // The fir is built at full size and then halved, snow and all.
    const auto sapling = [](int seed) { return fir({0x2c6a5c}, kSnow, seed).scaled(0.5f); };
    Land land;
    addRuins(land);
    land.border(rocks, 282, 308, 105);
    land.border(icicles, 280, 305, 170);
    land.border(sapling, 282, 305, 90);
    land.border(tree, 312, 350, 46);
    land.border(tree, 365, 410, 50);
    land.border([](int seed) { return snowed(crag(48, 74, kGranite, kSlate, seed)); }, 445, 490, 74);
    land.border(rocks, -284, -312, 95);
    land.border(icicles, -292, -312, 230);
    land.border(sapling, -300, -325, 62);
    land.border(tree, -360, -395, 44);
    land.border(tree, -410, -450, 58);

    land.strew([](int seed) { return tuft(7, {0x8a8a94}, {0xb8a484}, seed); }, 1500,
               [](vec2 place) { return onSnow(place) * ramp(grain(place, 50, 60), 0.6f, 0.78f); });
    // Thick on the tracks and sparse on open snow. The strip from 0 to 4 beside a track gets none,
    // as onSnow() is 0 there.
    land.strew([](int seed) { return rock(2.2f, kGranite, seed); }, 900,
               [](vec2 place) { return wearAt(place, kTracks).edge < 0 ? 0.9f : 0.1f * onSnow(place); });
    land.strew([](int seed) { return snowed(boulders(6, kGranite, seed)); }, 65, onSnow);
    land.save(oven, "Snowfield", soil, {rgb(0xa0aed6), 0.95f});
}
