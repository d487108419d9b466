// What the specials drop and lay. The bombs are centred on their origin and fall along +z.
#include "kit/model/Kit.h"

using namespace art::model;

namespace {

// Models the bombs and the mine and saves them under names that serve as both part and file name.
// The shapes are built round the y axis, the bombs with their noses up, and share fins() for their
// tails. The bombs are then laid along +z as they are saved, while the mine keeps its base at y =
// 0.
constexpr Paint kCasing{0x3f6fb5};
constexpr Paint kSludge{0xb4ff28, 1};

/// Four fins round the y axis, whose tips are level with `y`.
Shape fins(float reach, float length, float y, Paint paint) {
    // For the plain bomb, y = -22 and length 14 put the outer edge from -22 to -16.4 and the root
    // from -19.9 to -8, which overlaps the body's tail at -17. A root that ended below the tail
    // would leave the fins floating.
    return slab({{0, y + length}, {reach, y + 0.4f * length}, {reach, y}, {0, y + 0.15f * length}}, 1.4f, paint)
        .ring(4);
}

Shape bomb() {
    return lathe({{0, -17}, {3, -16}, {7.5f, -3, kWhite}, {8, 2, kCasing}, {8, 8}, {5.5f, 14, kDanger}, {0, 18}},
                 kCasing, 10) +
           fins(11, 14, -22, kWhite);
}

Shape atomicBomb() {
    const Shape body = lathe({{0, -30},
                              {8, -28},
                              {17, -14, kBlack},
                              {19.5f, -8, kHazard},
                              {21, 0},
                              {20, 9, kBlack},
                              {17.5f, 15, kHazard},
                              {11, 24, kDanger},
                              {0, 29}},
                             kHazard, 14);
    // The hoop has the fins' own reach of 21, and its height of -41 falls within their outer
    // edges, from -44 to -34.4, so it joins all four.
    return body + fins(21, 24, -44, kDarkSteel) + torus(21, 1.8f, kDanger, 14, 4).at({0, -41, 0});
}

Shape toxicBomb() {
    const Shape tank =
        lathe({{0, -15}, {10, -13}, {11, -8, kSludge}, {11, 8, kDarkSteel}, {10, 13}, {0, 19}}, kDarkSteel, 10);
    return tank + box({2.5f, 18, 2}, kDarkSteel).at({0, 0, 11}).ring(5) + fins(13, 13, -25, kHazard);
}

Shape mine() {
    const Shape body = lathe({{20, 0}, {21, 4}, {19, 8, kHazard}, {14, 11, kDarkSteel}, {10, 11.5f}, {9, 14}, {0, 14}},
                             kDarkSteel, 12);
    // The tilt follows the casing: from (19, 8) to (14, 11) it rises 3 over 5, an angle of 31
    // degrees. Change that slope and the stripes need a new angle and height.
    const Shape stripes = box({5.5f, 1.2f, 7}, kBlack).turned({31, 0, 0}).at({0, 9.6f, 16}).ring(6);
    // The last turn of 30 degrees, half of the ring's 60, sets the horns between the stripes.
    const Shape horns = cone(3.2f, 10, kChrome, 5).turned({68, 0, 0}).at({0, 5, 19}).turned({0, 30, 0}).ring(6);
    return body + stripes + horns + dome(6.5f, kPower).at({0, 13.5f, 0});
}

}  // namespace

void art::bake(const Oven& oven) {
    const auto save = [&](const std::string& name, const Shape& shape) {
        Model().part(name, shape).shade({.reach = 4, .onGround = false}).save(oven, "Models/Specials/" + name);
    };
    save("Bomb", bomb().alongZ());
    save("AtomicBomb", atomicBomb().alongZ());
    save("ToxicBomb", toxicBomb().alongZ());
    save("Mine", mine());
}
