/*
 * Models the wall out of blocks, posts and turrets, each built round its own origin and moved into
 * place along x at the end. The curtain is made for one side and doubled, while posts and turrets
 * are set at the places listed in the header. Everything is fixed: the same calls give the same
 * wall, as the only variation comes from the block's index.
 */
#include "kit/world/Rampart.h"

namespace art::world {

using namespace model;

namespace {

// Dark and warm, so that the tower stands out against the wall behind it.
constexpr Paint kMasonry{0x756c6c};
constexpr Paint kCoping{0x9c9189};
constexpr Paint kFooting{0x46434f};
constexpr Paint kConduit{0x2cb8e0, 0.6f};
constexpr Paint kSpark{0x35dcff, 1};
constexpr float kBlockLength = 18;

/// Its sides slope, so that they show to a camera that looks along the wall.
Shape wallBlock(int seed) {
    const float shade = 1 + 0.07f * scatter(seed);
    const Shape foot = box({kBlockLength, 5, 29}, kFooting).tapered({1, 0.9f}).at({0, 2.5f, 0});
    // Slightly shorter than the footing, so that a joint shows between neighbouring blocks.
    const Shape body = box({kBlockLength - 0.9f, 13, 24}, kMasonry.shaded(shade)).tapered({1, 0.7f}).at({0, 11.5f, 0});
    const Shape merlon = box({9, 3.6f, 4.6f}, kCoping.shaded(shade)).tapered({0.85f, 0.8f}).at({0, 19.6f, 6.6f});
    return (foot + body + merlon + merlon.turned({0, 180, 0})).faceted();
}

// The ball is centred on the origin until the last step, so scaling leaves it exactly at `tip`.
// The stem hangs 16 times `size` below: from 41 to 25 on a post, inside the pier, and from 60 to
// 38.4 on a turret, inside the dome.
Shape electrode(float tip, float size) {
    const Shape plates =
        cylinder(5.2f, 1.7f, kBrass, 8).at({0, -10, 0}) + cylinder(4.2f, 1.7f, kBrass, 8).at({0, -6.4f, 0});
    const Shape stem = rod({0, -16, 0}, {}, 1.8f, kDarkSteel, 6, Ends::Open);
    return (stem + plates + ball(3.5f, kSpark)).scaled(size).at({0, tip, 0});
}

}  // namespace

Shape curtain() {
    constexpr int kBlocks = 14;
    constexpr float kStart = 36;
    Shape half;
    // Blocks are placed by their middles, hence the half: the first is at 45 and the last at 279,
    // filling 36 to 288. The open end is covered by the turret at 290, so change the count or the
    // block length together with the turret places.
    for (int i = 0; i < kBlocks; ++i) half += wallBlock(i).at({kStart + (i + 0.5f) * kBlockLength, 0, 0});
    const float length = kBlocks * kBlockLength;
    half += box({length, 1, 5}, kDarkSteel).at({kStart + length / 2, 18.4f, 0});
    // Rises half a unit above the dark rail, or the glowing strip would be buried in it.
    half += box({length, 1, 1.2f}, kConduit).at({kStart + length / 2, 19, 0});
    return half.paired();
}

Shape post() {
    const Shape pier = lathe({{18.5f, 0},
                              {17.5f, 6, kMasonry},
                              {15.5f, 6.5f},
                              {13, 21, kCoping},
                              {15, 22},
                              {14.5f, 25.5f},
                              {11.5f, 26.5f, kFooting},
                              {0, 27}},
                             kFooting, 6);
    return pier.faceted() + electrode(kPostTip, 1);
}

Shape turret() {
    const Shape drum = lathe({{28, 0},
                              {27, 7, kMasonry},
                              {24, 8},
                              {21, 27, kCoping},
                              {25, 30},
                              {25, 34},
                              {20, 34, kFooting},
                              {20, 32},
                              {0, 32}},
                             kFooting, 8);
    const Shape merlons = box({10, 6, 4.6f}, kCoping).at({0, 37, 20.8f}).ring(8);
    // The tilt matches the drum, whose radius falls by 3 over a height of 19, or about 9 degrees.
    const Shape slits = box({2.6f, 9, 2}, kConduit).turned({-9, 0, 0}).at({0, 18, 20.4f}).ring(8);
    return drum.faceted() + merlons + slits + dome(11, kSteel).at({0, 32, 0}) + electrode(kTurretTip, 1.35f);
}

Shape rampart() {
    Shape all = curtain();
    for (const float x : kPostPlaces) all += post().at({x, 0, 0});
    for (const float x : kTurretPlaces) all += turret().at({x, 0, 0});
    return all;
}

}  // namespace art::world
