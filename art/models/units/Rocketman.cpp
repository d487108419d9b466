// A soldier who flies head first on a winged jet pack, and the pack by itself.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Builds two models from one jetPack() shape: a trooper with the pack on his chest bone, and the
// pack alone about its own origin. flying() poses the run clip, the idle clip and the still, so
// one change there moves them together. kNozzle places the engines as well as the exhaust sockets,
// which keeps the sockets at the nozzles.
constexpr Paint kJade{0x12b886};
constexpr vec3 kPackCentre = kBack + vec3(0, -2, -4.4f);
constexpr vec3 kNozzle{4.8f, -13, 0};

/// Upright, nozzles down.
Shape jetPack() {
    const Shape engine = lathe(
        {{0, -12}, {4, -13, kDarkSteel}, {2.8f, -9, kChrome}, {4.5f, -6}, {4.5f, 4, kEnemyAccent}, {3.2f, 8}, {0, 11}},
        kFlame, 6);
    const Shape wing = slab({{0, 4}, {13, -4}, {13, -9.5f}, {0, -6}}, 1.4f, kJade) +
                       slab({{13, -4}, {16.5f, -7}, {16.5f, -11}, {13, -9.5f}}, 1.4f, kEnemyAccent);
    const Shape fin = slab({{-2, 1}, {-11, -8}, {-11, -12}, {-2, -8}}, 1.2f, kJade);
    // The fin lies on the middle plane, so it stays outside paired(), which mirrors the engine and
    // wing.
    return (engine.at({kNozzle.x, 0, 0}) + wing.turned({0, 100, 0}).at({8, 0, 0})).paired() + fin;
}

/// The origin is the middle of the body.
Stance flying(float phase) {
    // Keep the multiples of phase whole, or the loop jumps at its end. The feet take opposite
    // signs and so kick in turn.
    return {.travel = {0, 1.2f * wave(phase) - joint::kHips.y, -7},
            .tumble = {76, 0, 0},
            .shift = {},
            .hips = {0, 12 * wave(phase + 0.2f), 0},
            .chest = {-6, 0, 0},
            .head = {-52, 0, 0},
            .leftHand = {{-9, 36, 5}},
            .rightHand = {{9, 36, 5}},
            .leftFoot = {{-4, 4.5f, -2 + 2.5f * wave(2 * phase)}, {65, 0, 0}},
            .rightFoot = {{4, 4.5f, -2 - 2.5f * wave(2 * phase)}, {65, 0, 0}}};
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = trooper({.colour = kJade});
    const Shape spike = cone(2.2f, 7, kEnemyAccent, 5).turned({25, 0, 0}).at(kHeadCentre + vec3(0, 7, 1));
    model.add("Head", maskedHead() + helmet(kJade, kChrome) + spike).add("Chest", jetPack().at(kPackCentre));
    model.socket("ExhaustL", kPackCentre + mirrorPoint(kNozzle), "Chest")
        .socket("ExhaustR", kPackCentre + kNozzle, "Chest");
    model.clip(gaitClip("run", 0.7f, flying)).clip(gaitClip("idle", 0.5f, flying)).shade({.onGround = false});
    // Turning Root by -22 takes back part of the 76 degree tumble, for the still only.
    saveUnit(oven, "Rocketman", model, Pose(flying(0)).turn("Root", {-22, 0, 0}), {.yaw = -55, .pitch = 25});

    Model()
        .part("Pack", jetPack())
        .socket("Exhaust", {0, kNozzle.y, 0})
        .shade({.onGround = false})
        .save(oven, "Models/Remains/JetPack");
}
