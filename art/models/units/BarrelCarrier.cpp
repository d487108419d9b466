// A soldier bent under a drum of fuel with a burning fuse.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Dresses the shared trooper with a mask, a helmet and a drum that hangs on a bone of its own
// under the chest. The stock infantry and melee clips are added first, and then the run and the
// shocked run are layered with lugging(), which sways that bone. The name "Drum" ties the pose,
// the bone and the fuse's socket together, so it must be the same in all of them.
constexpr vec3 kDrumCentre{0, 29, -14.5f};
constexpr Goal kOnStrap{{6, 23, 7.5f}};
constexpr Carry kCarry{.left = kOnStrap.mirrored(), .right = kOnStrap, .neverLetsGo = true};

Shape drum() {
    const Shape body = lathe({{0, -13},
                              {10.4f, -13},
                              {9.8f, -11.4f, kHazard},
                              {9.8f, -7.6f, kBlack},
                              {10.5f, -6.6f},
                              {9.8f, -5.6f, kHazard},
                              {9.8f, 5.6f, kBlack},
                              {10.5f, 6.6f},
                              {9.8f, 7.6f, kHazard},
                              {9.8f, 11.4f, kDarkSteel},
                              {10.4f, 13},
                              {8.6f, 12.4f, kHazard},
                              {0, 12.4f}},
                             kDarkSteel);
    const Shape bung = cone(2.6f, 3, kDanger, 5) + fuse(8);
    return body + dangerSign(5.2f).at({9.2f, 0, 0}).paired() + bung.at({0, 12.4f, -2});
}

/// The drum lags behind each step, and its weight keeps him leaning forward.
Pose lugging(float phase) {
    // wave() repeats with each whole unit, so the terms in 2 * phase come once a step and those in
    // phase once a stride. The multipliers must stay whole for the run to loop. The head's -8
    // cancels the chest's 8 and keeps his face level.
    return Pose()
        .move("Drum", {0, 1.3f * wave(2 * phase + 0.2f), 0})
        .turn("Drum", {3 * wave(2 * phase), 0, 5 * wave(phase)})
        .turn("Chest", {8, -10 * wave(phase + 0.3f), 0})
        .turn("Head", {-8, 0, 0});
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = trooper({.colour = kHazard, .girth = 1.1f});
    const Shape peak = box({9, 1, 5}, kHazard).turned({-14, 0, 0}).at(kHeadCentre + vec3(0, 4.6f, 7.4f));
    model.add("Head", maskedHead() + helmet(kSteel, kHazard) + peak);
    model.bone("Drum", kBack, "Chest", drum().at(kDrumCentre));
    // Hung on the drum's bone and not the chest's, so the flame follows the drum as it sways.
    model.socket("Fuse", kDrumCentre + vec3(0, 19.2f, -6.4f), "Drum");

    addInfantryClips(model, kCarry);
    addMeleeClips(model);
    // Needs the run that is already in the model, so it must come after the infantry clips.
    model.clip(model.clipNamed("run").plus(lugging));
    model.clip(gaitClip("runShock", kStrideSeconds, runningShocked, kCarry).plus(lugging));
    saveUnit(oven, "BarrelCarrier", model, model.clipNamed("run").motion(0.1f), {.yaw = -62});
}
