// The badland at dusk: cracked clay and drifting sand under red cliffs.

#include "kit/world/Land.h"
#include "kit/world/Props.h"

using namespace art::image;
using namespace art::model;
using namespace art::world;

namespace {

// Paints the ground and sets props on it. soil() gives the colour at a place by laying sand, clay,
// tracks and a tint for the outskirts over one another, in that order. offTrack() reads the same
// wearAt() with the same kTracks, so plants and boulders keep off the tracks that soil() paints.
// bake() puts the ruins by hand, lines both sides with borders, strews the small things and saves
// the land.
constexpr int kTracks = 2;
constexpr Paint kSandstone{0xb4805e};
constexpr Paint kIronstone{0x855a54};
constexpr Paint kDust{0xd4ad7c};
constexpr Paint kAdobe{0xc9a27e};

/// Above 0 where the sand has blown off the clay.
float bareness(vec2 place) {
    return patches(place, 170, 31) - 0.5f;
}

Color sand(vec2 place) {
    // Ripples repeat every 13 units along x, slanted by the share of y; the grain bends them so
    // that they don't run straight.
    const float ripple = glm::fract((place.x + place.y * 0.35f + 70 * grain(place, 75, 32)) / 13);
    // Each ripple climbs over 0.8 of its width and drops over the last 0.2, like blown sand. At
    // the crest relief is 0.5, which lightens the sand by 5.5 percent. The second factor lets the
    // ripples die out in places.
    const float relief =
        (ramp(ripple, 0, 0.8f) - ramp(ripple, 0.8f, 1) - 0.5f) * ramp(grain(place, 95, 33), 0.35f, 0.65f);
    return lightened(glm::mix(rgb(0xcbb284), rgb(0xbba07a), ramp(patches(place, 120, 34), 0.4f, 0.6f)),
                     1 + 0.11f * relief);
}

Color clay(vec2 place, float depth) {
    const Cell plate = cells((place + 9 * grain(place, 14, 35)) / 23.f, 2);
    // The bounds run backwards, so the crack is darkest at a plate's border. Multiplying by depth
    // fades cracks out towards the sand.
    const float crack = ramp(plate.border, 0.1f, 0.02f) * depth;
    return lightened(rgb(0xaa9078),
                     0.95f + 0.1f * plate.shade + 0.05f * bell(plate.border - 0.16f, 0.06f) - 0.22f * crack);
}

Color soil(vec2 place) {
    const Wear wear = wearAt(place, kTracks);
    const float bare = bareness(place);
    // The bell is centred just on the sandy side of the boundary and draws a pale lip there. Past
    // it, clay covers the sand within 0.01 of bareness, while its cracks need 0.07 to reach full
    // strength.
    Color ground = lightened(sand(place), 1 + 0.05f * bell(bare + 0.008f, 0.008f));
    if (bare > 0) ground = glm::mix(ground, clay(place, ramp(bare, 0, 0.07f)), ramp(bare, 0, 0.01f));

    const Color track = lightened(rgb(0x8f7c76), 0.93f + 0.14f * patches(place, 26, 36) - 0.17f * wear.rut);
    // Pure track up to 5 inside the edge, pure ground from 3 outside it, and an even blend at -1.
    ground = glm::mix(track, ground, ramp(wear.edge, -5, 3));
    ground = glm::mix(ground, rgb(0x6c566e), 0.55f * outskirts(place));
    return paved(lightened(ground, 0.96f + 0.08f * grain(place, 2.4f, 37)), place, rgb(0xb8b0b0));
}

float offTrack(vec2 place) {
    return ramp(wearAt(place, kTracks).edge, 0, 8);
}

Land::Prop mesa(float radius, float height) {
    // The returned function outlives this call, so it has to hold radius and height by copy.
    return [=](int seed) { return capped(crag(radius, height, kSandstone, kIronstone, seed), kDust, 0.85f); };
}

Shape plant(int seed) {
    return scatter(seed, 1) > -0.2f ? cactus({0x5f9a5c}, seed) : deadTree({0x54382f}, seed);
}

void addRuins(Land& land) {
    land.put(ribcage().turned({0, 12, 0}), {302, -220}, 72);
    land.put(arch(kAdobe).turned({0, 16, 0}), {306, 180}, 44);
    land.put(brokenWall(5, 3, kAdobe, 3).turned({0, -6, 0}), {294, 250}, 46);
    land.put(brokenWall(4, 2, kAdobe, 7).turned({0, -12, 0}), {-292, 190}, 44);
    // The traps zigzag: x goes -288, -294, -288 while z steps from -130 to -166 and -202.
    for (int i = 0; i < 3; ++i) land.put(tankTrap().turned({0, 35.f * i, 0}), {-288 - 6 * (i % 2), -130 - 36 * i}, 20);
}

}  // namespace

void art::bake(const Oven& oven) {
    const auto rocks = [](int seed) { return capped(boulders(13, kIronstone, seed), kSandstone); };
    const auto amethyst = [](int seed) { return crystals(24, {0xc06af0, 0.45f}, seed); };
    Land land;
    addRuins(land);
    land.border(rocks, 282, 312, 75);
    land.border(plant, 284, 318, 88);
    land.border(amethyst, 280, 305, 215);
    // The mesas rise with distance, 44, 84 and then 110 high, so the far rows show over the near
    // ones.
    land.border(mesa(30, 44), 335, 365, 78);
    land.border(mesa(48, 84), 400, 440, 70);
    land.border(mesa(56, 110), 480, 510, 96);
    land.border(rocks, -282, -315, 70);
    land.border(plant, -310, -335, 105);
    land.border(amethyst, -285, -305, 290);
    land.border(mesa(32, 42), -355, -385, 70);
    land.border(mesa(42, 62), -425, -455, 90);

    land.strew([](int seed) { return tuft(8, {0x8a6846}, {0xd8bb78}, seed); }, 1700,
               [](vec2 place) { return offTrack(place) * ramp(grain(place, 60, 38), 0.56f, 0.75f); });
    // No offTrack() here, so pebbles may lie on the tracks too.
    land.strew([](int seed) { return rock(2.4f, {0x9c8470}, seed); }, 2600,
               [](vec2 place) { return ramp(grain(place, 50, 39), 0.45f, 0.8f); });
    land.strew([](int seed) { return capped(boulders(6.5f, kIronstone, seed), kSandstone); }, 55, offTrack);
    land.strew([](int) { return ribcage().scaled(0.2f); }, 9, offTrack);
    land.save(oven, "Badland", soil, {rgb(0x9c8cbc), 1.35f});
}
