// A stubby gunship with a shark's grin. Its two rockets are models of their own. The origin is the middle of the cabin.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

constexpr Paint kPlum{0xb0408c};
// Serves as the rotor's pivot, as the place of its mesh and as the top of the engine's shaft, so
// the three stay together when it moves.
constexpr vec3 kMast{0, 19, -1};
constexpr vec3 kTailHub{0, 9, -43};
constexpr vec3 kSlot{20, -8, 3};

Shape fuselage() {
    // The profile runs from the tail at -22 to the nose at 23.5, and alongZ() lays it down with
    // the nose towards +z.
    const Shape cabin = lathe({{3.6f, -22},
                               {10, -13},
                               {12.6f, -4, kEnemyAccent},
                               {12.8f, -1, kPlum},
                               {12.4f, 8},
                               {9, 17, kDarkSteel},
                               {4.6f, 22},
                               {0, 23.5f}},
                              kPlum, 10);
    const Shape canopy = ball(9, kEnemyGlow.glowing(0.7f)).scaled({0.95f, 0.85f, 1.2f}).at({0, 6, 9});
    const Shape tooth = slab({{-1.6f, 1.6f}, {1.6f, 1.6f}, {0, -1.8f}}, 0.8f, kWhite);
    // Turned to follow the cabin as it narrows towards the nose, then moved out to the cheek and
    // mirrored.
    const Shape grin = (slab({{-7, 1.8f}, {6, 1.8f}, {5, -2.6f}, {-3, -2.6f}}, 0.6f, kBlack) +
                        tooth.row(3, {0, 0, 3.4f}).at({0.2f, 0, -3.2f}))
                           .turned({0, -18, 0});
    const Shape engine = box({11, 7, 18}, kSteel, 2).at({0, 12.5f, -5}) +
                         rod({0, 14, kMast.z}, kMast, 1.8f, kDarkSteel) +
                         lathe({{2.4f, 0}, {2.8f, 6, kEnemyGlow}, {0, 5}}, kDarkSteel, 6)
                             .turned({-90, -25, 0})
                             .at({4, 12, -12})
                             .paired();
    return cabin.alongZ() + canopy + grin.at({11.3f, -3.6f, 11.5f}).paired() + engine;
}

Shape tail() {
    // The fin's points are {z, y}, and the slab's thickness lies across x.
    return tube({{{0, 1, -18}, 5.4f}, {{0, 5, -44}, 2.4f}}, kPlum) +
           slab({{-37, 4}, {-45, 19}, {-50, 19}, {-46, 0}}, 1.8f, kEnemyAccent) +
           box({17, 1.2f, 5}, kPlum).at({0, 4.4f, -36});
}

Shape undercarriage() {
    const Shape wing = box({13, 2, 9}, kSteel).at({16, -3.4f, 1});
    const Shape skid = tube({{{10, -17, -13}, 1.2f}, {{10, -17, 13}, 1.2f}, {{10, -14, 18}, 1.2f}}, kChrome, 4);
    // One side is built at positive x, with struts at z -7 and 8, and then mirrored whole.
    return (wing + skid + rod({6, -10, -7}, {10, -17, -7}, 1, kDarkSteel, 4, Ends::Open).row(2, {0, 0, 15})).paired();
}

Shape rotor(float radius, int blades) {
    const float width = 2 + radius / 14;
    // The dark part covers the inner four fifths and the painted tip the rest. At radius 38 they
    // run from 0 to 30.4 and from 30.4 to 38, so they meet without a gap.
    const Shape blade = box({width, 0.8f, 0.8f * radius}, kDarkSteel).at({0, 0, 0.4f * radius}) +
                        box({width, 0.8f, 0.2f * radius}, kHazard).at({0, 0, 0.9f * radius});
    return blade.ring(blades) + ball(0.7f * width, kChrome, 5);
}

// Returns a motion for the given mean pitch. The rotors make 4 and 6 whole turns per loop; a
// fraction would show as a jump at the seam. The offsets of 0.2 and 0.4 keep bob, pitch and roll
// from peaking together.
Motion flying(float pitch) {
    return [=](float phase) {
        return Pose()
            .move("Hull", {0, 1.6f * wave(phase), 0})
            .turn("Hull", {pitch + 1.5f * wave(phase + 0.2f), 0, 3 * wave(phase + 0.4f)})
            .turn("Rotor", {0, 4 * 360 * phase, 0})
            .turn("TailRotor", {6 * 360 * phase, 0, 0});
    };
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model;
    model.bone("Hull", {}, {}, fuselage() + tail() + undercarriage());
    model.bone("Rotor", kMast, "Hull", rotor(38, 4).at(kMast));
    // alongX() points the axle along x, the axis that flying() turns. One bone on the centre line
    // carries the mirrored pair, so both discs spin as one.
    model.bone("TailRotor", kTailHub, "Hull", rotor(9, 2).alongX().at(kTailHub + vec3(2.6f, 0, 0)).paired());
    model.socket("SlotL", mirrorPoint(kSlot), "Hull").socket("SlotR", kSlot, "Hull");
    model.clip(loop("run", 1.4f, flying(12))).clip(loop("idle", 1.4f, flying(2)));
    model.shade({.strength = 0.45f, .onGround = false}).save(oven, "Models/Units/Helicopter");

    // Added after the save, so the saved model has empty slots and only the portrait shows
    // rockets.
    model.add("Hull", rocket(kHeliRocket).at(kSlot).paired());
    // Phase 0.01 stops the main rotor at 14.4 degrees and the tail rotor at 21.6.
    savePortrait(oven, iconPath("Helicopter"), posed(model, flying(8)(0.01f)), {.yaw = -52, .pitch = 14});
}
