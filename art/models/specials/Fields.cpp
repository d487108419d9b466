// Things made of light, which the game tints: the force field's dome and the time slow's clock. Both are 100 in radius.
#include <cmath>

#include "kit/model/Kit.h"

using namespace art::model;

namespace {

// Builds two flat-lit models out of plain white, which has no hue of its own to spoil a tint. The
// dome is a shell with a lattice laid over it, made from a single column of cells repeated round
// the y axis. The clock lies in the plane y = 0, with its dial marks merged into one part and its
// hands kept as separate parts. Occlusion strength is 0 for both, so no shadow is baked into the
// light.
constexpr float kRadius = 100;
constexpr Paint kLight{0xffffff, 1};

// Angles are in degrees. Longitude 0 faces +z and 90 faces +x; latitude 90 is the top.
vec3 onDome(float longitude, float latitude) {
    const float around = glm::radians(longitude);
    const float up = glm::radians(latitude);
    return kRadius * vec3(std::cos(up) * std::sin(around), std::sin(up), std::cos(up) * std::cos(around));
}

/// A honeycomb: zigzag belts, each joined to the next by struts.
Shape lattice() {
    constexpr int kCellsRound = 18;
    constexpr int kBelts = 5;
    constexpr float kCellWidth = 360.0f / kCellsRound;
    constexpr float kBeltStep = 17;
    constexpr float kZigzag = 6;
    const auto bar = [](vec3 from, vec3 to) { return rod(from, to, 0.6f, kLight, 3, Ends::Open); };

    Shape column;
    for (int belt = 0; belt < kBelts; ++belt) {
        // Odd belts are shifted by half a cell, 10 degrees, which puts their low points right
        // above the peaks of the belt below. From belt 0 a strut runs from (0, 6) to (0, 17), and
        // belt 1 has a low point at exactly longitude 10 - 10 = 0. The last belt has nothing above
        // it and gets no strut.
        const float middle = belt % 2 == 0 ? 0 : kCellWidth / 2;
        const float low = kBeltStep * static_cast<float>(belt);
        const vec3 peak = onDome(middle, low + kZigzag);
        column += bar(onDome(middle - kCellWidth / 2, low), peak) + bar(peak, onDome(middle + kCellWidth / 2, low));
        if (belt + 1 < kBelts) column += bar(peak, onDome(middle, low + kBeltStep));
    }
    return column.ring(kCellsRound) + torus(kRadius, 1.8f, kLight, 48, 4).at({0, 1, 0});
}

Shape band(float inner, float outer) {
    return lathe({{outer, 0}, {inner, 0}}, kLight, 64);
}

// Lies along +z between two radii, so ring() can repeat it about the centre: 60 copies are 6
// degrees apart, 12 are 30.
Shape tick(float width, float from, float to) {
    return box({width, 0.1f, to - from}, kLight).at({0, 0, (from + to) / 2});
}

// The pivot is the origin, with a tail of 14 behind it. The width is measured from the middle
// line, so 3.4 gives a hand 6.8 across at its widest.
Shape hand(float width, float length) {
    return face({{0, 0, -14}, {-width, 0, 0.55f * length}, {0, 0, length}, {width, 0, 0.55f * length}}, kLight);
}

}  // namespace

void art::bake(const Oven& oven) {
    const Occlusion none{.strength = 0};
    Model()
        .part("Shell", dome(kRadius, kLight, 32))
        .part("Lattice", lattice())
        .shade(none)
        .save(oven, "Models/Specials/Dome");

    const Shape dial =
        band(97, kRadius) + band(93, 94) + band(22, 23.5f) + tick(1, 87, 92).ring(60) + tick(3.4f, 76, 86).ring(12);
    Model()
        .part("Face", disc(kRadius, kLight, 64))
        .part("Dial", dial)
        .part("LongHand", hand(3.4f, 88))
        .part("ShortHand", hand(5, 60))
        .shade(none)
        .save(oven, "Models/Specials/Clock");
}
