// A soldier under his parachute, and the parachute that he leaves behind.

#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Must be even, because canopy() lays the gores in pairs of two colours. With 9, four pairs would
// cover only eight ninths of the circle and leave gaps.
constexpr int kGores = 10;
constexpr float kRimRadius = 28;
constexpr float kRimHeight = 66;
constexpr vec3 kHarness{9, 35, 0};

Shape gore(Paint paint) {
    const auto surface = [](float u, float v) {
        // Zero at both seams and largest in the middle of the gore, so neighbours meet edge to
        // edge however much the cloth bulges.
        const float billow = wave(u / 2);
        // The radius shrinks from the rim at v = 0 to nothing at v = 1, where the gores meet under
        // the cap.
        const float radius = (kRimRadius + 1.6f * billow) * wave(0.25f - v / 4);
        const float around = (u - 0.5f) / kGores;
        return vec3(radius * wave(around), kRimHeight + 18 * wave(v / 4) + 2.5f * billow * (1 - v),
                    radius * wave(around + 0.25f));
    };
    return sheet(2, 3, surface, paint).twoSided();
}

Shape canopy() {
    const Shape stripes = gore(kEnemyAccent) + gore(kWhite).turned({0, 360.f / kGores, 0});
    return stripes.ring(kGores / 2) + cone(4, 2.4f, kDarkSteel, 5).at({0, kRimHeight + 17.4f, 0});
}

Shape lines() {
    Shape right;
    // These shares of a turn fall on seams, where there is no billow, so the lines end exactly on
    // the plain rim radius and height. Mirroring makes six lines of the three.
    for (const float around : {0.05f, 0.25f, 0.45f}) {
        const vec3 rim(kRimRadius * wave(around), kRimHeight, kRimRadius * wave(around + 0.25f));
        right += rod(kHarness, rim, 0.45f, kBone, 3, Ends::Open);
    }
    return right.paired();
}

/// Swings about the canopy like a pendulum.
Pose hanging(float phase) {
    const float swing = 9 * wave(phase);
    const float kick = 3 * wave(2 * phase);
    // Moving back 0.85 per degree, about 49 per radian, holds still a point some 49 units above
    // the pivot of the tumble. That puts the centre of the swing up towards the canopy.
    const Stance stance{.travel = {0, 0, -0.85f * swing},
                        .tumble = {swing, 0, 0},
                        .shift = {},
                        .chest = {},
                        .head = {8, 30 * wave(phase + 0.2f), 0},
                        .leftHand = {mirrorPoint(kHarness)},
                        .rightHand = {kHarness},
                        .leftFoot = {{-4.5f, 4.5f, kick}, {25, 0, 0}},
                        .rightFoot = {{4.5f, 4.5f, -kick}, {25, 0, 0}}};
    // Width and height change in opposite directions, so the canopy seems to breathe and not to
    // grow.
    const float breath = 0.04f * wave(2 * phase);
    return Pose(stance).scale("Canopy", {1 + breath, 1 - breath, 1 + breath});
}

Model emptyParachute() {
    constexpr vec3 kRim{0, kRimHeight, 0};
    Model model;
    model.bone("Root", {}).bone("Lines", kRim, "Root", lines()).bone("Canopy", kRim, "Root", canopy());
    // Puts the rim at `height` above the ground. The lines shrink towards the rim once it is lower
    // than their length of 31: at 34 they keep full length, at 5 they are scaled to 5/31 and still
    // just reach the ground. `drift` serves both as a distance and as the canopy's yaw in degrees.
    const auto sunk = [](float height, float drift, float tilt, float fullness) {
        const float spread = 1 + 0.15f * (1 - fullness);
        return Pose()
            .move("Root", {0, height - kRimHeight, drift})
            .turn("Canopy", {tilt, drift, 0})
            .scale("Canopy", {spread, fullness, spread})
            .scale("Lines", {1, std::min(height / (kRimHeight - kHarness.y), 1.f), 1});
    };
    return model.clip(
        once("collapse", 1.6f,
             {{0, {}}, {0.4f, sunk(34, -10, -18, 0.9f)}, {0.75f, sunk(5, -20, 6, 0.6f)}, {1, sunk(1, -22, 0, 0.18f)}}));
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = soldier();
    model.add("Chest", lines()).bone("Canopy", {0, kRimHeight, 0}, "Chest", canopy());
    model.clip(loop("parashut", 2.4f, hanging)).shade({.onGround = false});
    saveUnit(oven, "Paratrooper", model, hanging(0.05f), {.yaw = -25, .pitch = 8});
    emptyParachute().save(oven, "Models/Remains/Parachute");
}
