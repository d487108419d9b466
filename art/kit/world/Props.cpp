/*
 * Builds the scenery meshes from primitives such as lathes, tubes, boxes and balls. Each builder
 * models its thing on the origin with y up, often in unit size, then scales, roughens and paints
 * it. Smaller parts are spread about the middle with `around`, and several plants and the crystals
 * get their colour last, by height. The seed goes into every irregularity, and parts of one thing
 * take neighbouring seeds so that they differ. No state is kept between calls.
 */
#include "kit/world/Props.h"

namespace art::world {

using namespace model;

namespace {

constexpr Paint kBark{0x6b4a33};

/// Shades from one paint at the ground to another at `height`.
Shape graded(const Shape& shape, Paint low, Paint high, float height) {
    // The share is clamped, so corners below the ground keep `low` and those above `height` keep
    // `high`. It reads heights as they are at the call, so grade a shape while it still stands on
    // the ground.
    return shape.painted([&](const Corner& c) { return low.mixed(high, glm::clamp(c.position.y / height, 0.f, 1.f)); });
}

/// The nth of `count` places round the origin, a little out of true.
Shape around(const Shape& shape, float radius, int n, int count, int seed) {
    // Moving comes before turning, so the shape's own z ends up pointing away from the middle, and
    // whatever leans along z leans outward or inward alike at each place. The second of four
    // stands at 90 degrees, give or take 27 times the scatter. A radius of 0 only turns the shape.
    return shape.at({0, 0, radius}).turned({0, 360 * (n + 0.3f * scatter(n, seed)) / count, 0});
}

Shape foliage(float radius, Paint leaves, int seed) {
    const Shape clump = ball(radius, leaves, 7).scaled({1, 0.85f, 1}).roughened(radius * 0.13f, seed);
    // Heights are measured from the clump's own centre, so paint it before it is lifted into a
    // tree. After that every corner would count as upper side and the dark underside would be
    // lost.
    return clump.painted([&](const Corner& corner) {
        const float up = corner.position.y / radius;
        return up > 0 ? leaves.mixed({0xd6e86a}, up * 0.32f) : leaves.mixed({0x17443c}, -up * 0.7f);
    });
}

// One seed sets both the shade and the roughness, so equal sizes, paints and seeds give equal
// blocks.
Shape stoneBlock(vec3 size, Paint stone, int seed) {
    return box(size, stone.shaded(1 + 0.1f * scatter(seed, 3))).roughened(0.7f, seed);
}

}  // namespace

// Works corner by corner on the normals as they stand at the call, so cap a shape after turning
// it. The default limit of 0.72 takes in slopes up to about 44 degrees.
Shape capped(const Shape& shape, Paint cap, float steepest) {
    return shape.painted([&](const Corner& corner) { return corner.normal.y > steepest ? cap : corner.paint; });
}

Shape rock(float size, Paint paint, int seed) {
    // The profile is in shares of `size` and starts a little below 0, which sinks the rim into the
    // ground.
    const Shape lump =
        lathe({{0.9f, -0.1f}, {1, 0.4f}, {0.62f, 0.9f}, {0, 1.02f}}, paint.shaded(1 + 0.08f * scatter(seed)), 6);
    return lump.scaled(size * vec3(1 + 0.25f * scatter(seed, 1), 1 + 0.2f * scatter(seed, 2), 1))
        .roughened(size * 0.16f, seed);
}

Shape boulders(float size, Paint paint, int seed) {
    // The small rocks take places 0 and 1 of four, about a quarter turn apart, so the other half
    // of the foot stays bare.
    return rock(size, paint, seed) + around(rock(size * 0.55f, paint, seed + 1), size, 0, 4, seed) +
           around(rock(size * 0.35f, paint, seed + 2), size * 1.2f, 1, 4, seed);
}

Shape crag(float radius, float height, Paint light, Paint dark, int seed) {
    const Shape pillar = lathe({{1.2f, -0.05f},
                                {1, 0.25f, light},
                                {0.97f, 0.5f, dark},
                                {0.86f, 0.62f, light},
                                {0.88f, 0.93f},
                                {0.74f, 1},
                                {0, 1.02f}},
                               dark, 7);
    // Roughening follows the scaling and goes by the radius alone. Done earlier, the bumps would
    // be stretched along with the height.
    return pillar.scaled({radius, height * (1 + 0.2f * scatter(seed)), radius}).roughened(radius * 0.09f, seed);
}

Shape crystals(float height, Paint paint, int seed) {
    const Shape spike = lathe({{0.13f, 0}, {0.19f, 0.7f}, {0, 1}}, paint, 5).scaled(height).faceted();
    Shape cluster = spike.turned({8, 0, 0});
    for (int i = 0; i < 4; ++i) {
        // Side spikes are a good deal shorter than the middle one. With no scatter they reach 0.55
        // of the height, or about 0.49 once leaning by 28 degrees, so the grading below leaves
        // their tips duller.
        cluster +=
            around(spike.scaled(0.55f + 0.15f * scatter(i, seed)).turned({28, 0, 0}), height * 0.14f, i, 4, seed);
    }
    // White is given the paint's own glow first, so that the two mixed paints differ in colour but
    // not in glow.
    return graded(cluster, paint.shaded(0.65f), paint.mixed(kWhite.glowing(paint.glow), 0.55f), height);
}

Shape leafyTree(Paint leaves, int seed) {
    Shape tree = lathe({{6.5f, 0}, {4, 6}, {3.2f, 34}}, kBark, 5) + foliage(21, leaves, seed).at({0, 52, 0});
    // The lower clumps hang from about 24 to 50 and hide where the trunk ends, at 34, just under
    // the big clump.
    for (int i = 0; i < 3; ++i)
        tree += around(foliage(15, leaves.shaded(0.92f), seed + i + 1).at({0, 37, 0}), 15, i, 3, seed);
    return tree;
}

Shape bush(float size, Paint leaves, int seed) {
    // Both clumps are centred lower than their half height, so they dip into the ground and show
    // no gap beneath.
    return foliage(size, leaves, seed).at({0, size * 0.5f, 0}) +
           foliage(size * 0.7f, leaves.shaded(1.08f), seed + 1).at({size * 0.2f, size * 0.3f, size});
}

Shape fir(Paint needles, Paint tips, int seed) {
    Shape tree = lathe({{4, 0}, {3, 14}}, kBark, 5);
    // Tiers start 14.5 apart but are 26 tall, so each tip is hidden in the next skirt. Radii run
    // 23, 18.2, 13.4 and 8.6, and the top tier ends at about 80.
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 23 - 4.8f * tier;
        const Shape skirt = lathe({{radius, 0}, {radius * 0.7f, 7.5f, tips}, {0, 26}}, needles, 7);
        tree += skirt.turned({0, 25.f * tier, 0}).roughened(1.4f, seed + tier).at({0, 11 + 14.5f * tier, 0});
    }
    return tree;
}

Shape deadTree(Paint bark, int seed) {
    Shape tree =
        tube({{{0, -2, 0}, 6}, {{1, 10, 0}, 3.6f}, {{-2, 30, 2}, 2.8f}, {{3, 56, -1}, 0.5f}}, bark, 5, Ends::Open);
    const Shape branch = tube({{{}, 2.2f}, {{1, 5, 11}, 1.6f}, {{-1, 20, 17}, 0.3f}}, bark, 4, Ends::Open);
    // Steps of three eighths of a turn put the branches near 0, 135, 270 and 45 degrees, so that
    // neighbours in height point far apart. They start at 15, 22, 29 and 36 and shrink from 1.1 to
    // 0.65.
    for (int i = 0; i < 4; ++i)
        tree += around(branch.scaled(1.1f - 0.15f * i).at({0, 15.f + 7 * i, 0}), 0, i * 3, 8, seed);
    return graded(tree, bark, bark.shaded(1.5f), 56);
}

Shape cactus(Paint paint, int seed) {
    const Shape arm =
        tube({{{}, 3}, {{0, 1, 9}, 3.2f}, {{0, 6, 12}, 3.3f}, {{0, 15, 12}, 3}, {{0, 17.5f, 12}, 1.2f}}, paint, 5);
    const Shape stem = lathe({{4.4f, 0}, {5.2f, 22}, {4.4f, 38}, {0, 42}}, paint, 6);
    const Shape plant = stem + arm.at({0, 13, 0}) + arm.turned({0, 170, 0}).at({0, 19 + 3 * scatter(seed), 0});
    // The flower is added after the grading, which would otherwise repaint it.
    return graded(plant.faceted(), paint.shaded(0.75f), paint.shaded(1.2f), 40) +
           ball(2.2f, {0xff7aa8}, 5).at({0, 42, 0});
}

Shape tuft(float height, Paint root, Paint tip, int seed) {
    constexpr int kBlades = 5;
    Shape blades;
    for (int i = 0; i < kBlades; ++i) {
        const Shape blade = cone(height * 0.13f, height * (1 + 0.25f * scatter(i, seed)), root, 3);
        blades += around(blade.turned({24, 0, 0}), height * 0.15f, i, kBlades, seed);
    }
    // The tip colour is reached at 0.8 of the height, because leaning and shorter blades end below
    // the full height.
    return graded(blades, root, tip, height * 0.8f);
}

Shape flowers(Paint petals, int seed) {
    const Shape bloom = disc(1.9f, petals, 5).at({0, 2.5f, 0}) + disc(0.7f, kGold, 4).at({0, 3, 0});
    Shape bunch;
    for (int i = 0; i < 3; ++i) bunch += around(bloom, 5 + 2 * scatter(i, seed), i, 3, seed);
    return bunch;
}

Shape brokenColumn(Paint stone, int seed) {
    const float height = 30 + 12 * scatter(seed);
    // Only points above 10 move, so the foot stays level while the top is cut aslant: at x = 6.4
    // it rises by about 3.8, and at -6.4 it drops as much.
    const Shape shaft = lathe({{9, 5}, {7, 8}, {6.4f, height}, {0, height - 1}}, stone, 8).warped([&](vec3 point) {
        return point + kUp * (point.y > 10 ? point.x * 0.6f + 1.5f * wave(point.z * 0.17f) : 0);
    });
    const Shape fallen = cylinder(6.2f, 12, stone.shaded(0.92f)).faceted().alongX().turned({0, 30, 0}).at({5, 5, 20});
    // The block is centred on the origin, so its lower half is buried and its top lies at 5, where
    // the shaft begins.
    return stoneBlock({20, 10, 20}, stone, seed) + shaft.faceted() + fallen;
}

Shape brokenWall(int length, int courses, Paint stone, int seed) {
    Shape wall;
    for (int course = 0; course < courses; ++course) {
        for (int i = 0; i < length - course; ++i) {
            // A course never has more than `length` blocks, so each block of a wall gets a seed of
            // its own.
            const int block = seed + course * length + i;
            // Only the top course has gaps. With a single course, that is the one on the ground.
            if (course == courses - 1 && scatter(block, 1) > 0.3f) continue;
            // Each course has one block fewer and stays centred, so blocks lie over the joints
            // below. With a length of 4, the first course stands at -24, -8, 8 and 24 and the
            // second at -16, 0 and 16.
            wall += stoneBlock({11, 8.6f, 15}, stone, block)
                        .at({0, 4.3f + 9 * course, 16 * (i + (course - length + 1) / 2.f)});
        }
    }
    return wall;
}

Shape arch(Paint stone) {
    constexpr float kSpan = 21;
    constexpr int kWedges = 7;
    Shape gate;
    for (int i = 0; i < 3; ++i) {
        for (const int side : {-1, 1})
            gate += stoneBlock({14, 10.5f, 13}, stone, i * side).at({0, 5 + 11 * i, kSpan * side});
    }
    for (int i = 0; i < kWedges; ++i) {
        const Shape wedge = stoneBlock({14, 12, 8}, stone, i + 6).tapered({1, 1.45f}).at({0, kSpan, 0});
        // Each wedge is already 21 above the origin, so turning swings it along a half circle, and
        // only then is it lifted onto the pillars. The angles run from about -77 to 77 degrees,
        // with the fourth wedge upright as the keystone.
        gate += wedge.turned({180 * (i + 0.5f) / kWedges - 90, 0, 0}).at({0, 32, 0});
    }
    return gate;
}

Shape ribcage() {
    const Shape rib =
        tube({{{17, -2, 0}, 1.2f}, {{20, 13, 0}, 2.4f}, {{12, 27, 0}, 2.6f}, {{0, 31, 0}, 2.2f}}, kBone, 4, Ends::Open);
    Shape beast =
        tube({{{0, 0, -62}, 1}, {{0, 19, -38}, 3}, {{0, 31, 0}, 3.6f}, {{0, 23, 32}, 3}, {{0, 10, 46}, 3}}, kBone, 5);
    // Ribs shrink with the square of their distance from the middle: 1, then 0.93, then 0.72.
    // Their tops come down with them, from 31 to about 22, which follows the bend of the spine.
    for (int i = -2; i <= 2; ++i) beast += rib.paired().scaled(1 - 0.07f * i * i).at({0, 0, 13.f * i});
    const Shape tusk = tube({{{8, 13, 0}, 3}, {{19, 17, 2}, 2.4f}, {{22, 28, 8}, 0.3f}}, kBone, 4, Ends::Open);
    const Shape eye = ball(3.2f, kBlack, 5).at({7, 10, 8});
    return beast +
           (box({19, 16, 26}, kBone, 4).tapered({0.8f, 0.8f}).at({0, 7, 6}) + (tusk + eye).paired()).at({0, 0, 50});
}

Shape tankTrap() {
    // Half a beam reaches about 9 down when tipped by 52 degrees, so lifting the crossing by 9
    // leaves the ends slightly in the ground.
    return box({3.6f, 30, 3.6f}, kSteel).turned({52, 0, 0}).ring(3).at({0, 9, 0});
}

}  // namespace art::world
