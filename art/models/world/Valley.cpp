// The green valley: a meadow between woods, with the ruins of a temple.

#include "kit/world/Land.h"
#include "kit/world/Props.h"

using namespace art::image;
using namespace art::model;
using namespace art::world;

namespace {

// Colours the ground, dresses it with props and saves the result as one land. The colour functions
// and onGrass take a place, while the shape makers take a seed, so that one maker can yield many
// different props. bake sets the ruins, lines both sides and strews the ground cover, then hands
// soil itself to save as the function that colours the ground. Paint and cover both measure wear
// with kTracks, so a change there moves the dirt and the plants together.
constexpr int kTracks = 1;
constexpr Paint kRock{0x929aa0};
constexpr Paint kMarble{0xd3cdb8};
constexpr Paint kMoss{0x7ba84a};

Color meadow(vec2 place) {
    const float lushness = patches(place, 190, 1) + 0.16f * outskirts(place);
    // Squeezing x by 0.45 stretches the grain about 2.2 times along x. The small result is added
    // to lushness, which frays the borders between the grass tones.
    const float blades = 0.035f * (grain({place.x * 0.45f, place.y}, 2.6f, 2) - 0.5f);
    Color grass = glm::mix(rgb(0x8eab56), rgb(0x78a04e), ramp(lushness + blades, 0.44f, 0.46f));
    grass = glm::mix(grass, rgb(0x65924c), ramp(lushness + blades, 0.56f, 0.58f));
    grass = glm::mix(grass, rgb(0x3c7445), 0.75f * outskirts(place));
    return lightened(grass, 0.9f + 0.12f * grain(place, 34, 3) + 0.08f * grain(place, 5, 4));
}

Color soil(vec2 place) {
    const Wear wear = wearAt(place, kTracks);
    const float edge = wear.edge + 7 * (grain({place.x * 0.5f, place.y}, 3, 5) - 0.5f);
    Color dirt = glm::mix(rgb(0xb29e72), rgb(0x9f8963), ramp(patches(place, 40, 6), 0.46f, 0.56f));
    dirt = lightened(dirt, 0.96f + 0.08f * grain(place, 3, 7) - 0.15f * wear.rut - 0.14f * ramp(edge, -5, 0));
    // Edge is negative on the tracks and positive on the grass. The bounds run backwards, so the
    // tint is strongest, 0.55, beside the dirt and gone at 22.
    const Color verge = glm::mix(meadow(place), rgb(0xa3b356), 0.55f * ramp(edge, 22, 0));
    return paved(glm::mix(dirt, verge, ramp(edge, -0.7f, 0.7f)), place, rgb(0xaeaca2));
}

float onGrass(vec2 place) {
    return ramp(wearAt(place, kTracks).edge, -2, 4);
}

Shape tree(int seed) {
    constexpr std::array kLeaves{Paint{0x4c9a3e}, Paint{0x3a8745}, Paint{0x6aab3c}, Paint{0x4c9a3e}, Paint{0xc9a038}};
    if (scatter(seed, 1) > 0.35f) return fir({0x24634a}, {0x357f4e}, seed);
    // One green stands twice in the list and so holds two of its five slots. chance must stay
    // below 1: 0.99 * 5 gives index 4, but 1 would give 5, past the end.
    return leafyTree(kLeaves[static_cast<int>(chance(seed) * kLeaves.size())], seed);
}

Shape mossyRocks(int seed) {
    return capped(boulders(14, kRock, seed), kMoss, 0.93f);
}

void addRuins(Land& land) {
    land.put(capped(arch(kMarble), kMoss, 0.9f).turned({0, -14, 0}), {304, 205}, 46);
    land.put(brokenWall(4, 3, kMarble, 1).turned({0, -8, 0}), {298, 266}, 36);
    land.put(brokenColumn(kMarble, 2), {290, 146}, 26);
    // Gives (292, -190), (297, -238) and (302, -286), each with its own seed and turn so that the
    // columns don't look like copies.
    for (int i = 0; i < 3; ++i)
        land.put(brokenColumn(kMarble, i + 5).turned({0, 100.f * i, 0}), {292 + 5 * i, -190 - 48 * i}, 30);
    land.put(brokenWall(5, 2, kMarble, 9).turned({0, 10, 0}), {-292, -215}, 48);
    land.put(brokenColumn(kMarble, 4), {-304, 250}, 30);
}

void addGroundCover(Land& land) {
    const auto inClumps = [](float size, int seed) {
        // Captures by value because the returned function outlives this call. Multiplying by
        // onGrass keeps clumps off the tracks.
        return [=](vec2 place) {
            return onGrass(place) * ramp(grain(place, size, seed) + 0.12f * outskirts(place), 0.56f, 0.74f);
        };
    };
    land.strew([](int seed) { return tuft(7, {0x5a9042}, {0xa5c95c}, seed); }, 7000, inClumps(55, 8));
    land.strew([](int seed) { return tuft(8, {0x679a44}, {0xb3cc60}, seed); }, 5000,
               [](vec2 place) { return bell(wearAt(place, kTracks).edge - 2, 3.5f); });
    land.strew([](int seed) { return flowers({0xf4f1e0}, seed); }, 800, inClumps(90, 12));
    land.strew([](int seed) { return flowers({0xb9a4f0}, seed); }, 500, inClumps(70, 14));
    // The density is 1.05 where onGrass is 0 and 0.05 where it is 1, so stones gather on the
    // tracks and a few still lie in the grass.
    land.strew([](int seed) { return rock(2.3f, {0xb0a692}, seed); }, 1300,
               [](vec2 place) { return 1.05f - onGrass(place); });
    land.strew([](int seed) { return boulders(6, kRock, seed); }, 55, onGrass);
}

}  // namespace

void art::bake(const Oven& oven) {
    const auto shrub = [](int seed) { return bush(11, {0x4f9a42}, seed); };
    const auto cliff = [](int seed) { return capped(crag(46, 66, kRock, kRock.shaded(0.82f), seed), kMoss); };
    Land land;
    addRuins(land);
    // The sign picks the side, and the bound nearer the middle comes first on both. Low shrubs and
    // rocks stand inside the trees; the ruins share their band, so check them when moving it.
    land.border(shrub, 280, 305, 52);
    land.border(mossyRocks, 284, 310, 135);
    land.border(tree, 312, 350, 52);
    land.border(tree, 365, 410, 60);
    land.border(cliff, 445, 490, 74);
    land.border(shrub, -280, -312, 44);
    land.border(mossyRocks, -285, -310, 150);
    land.border(tree, -345, -385, 50);
    land.border(tree, -410, -450, 74);
    addGroundCover(land);
    land.save(oven, "Valley", soil, {rgb(0x93a6c0), 0.85f});
}
