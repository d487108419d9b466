// A clockwork toy tank.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Assembles the tank as a tree of bones and animates it by turning them. Root carries the tracks
// and axles, Hull carries the turret and key, and Turret carries the barrel, so the hull can rock
// while the tracks stay put. The shapes are modelled about their own origins and moved to the
// point their bone turns about. driving() makes the run clip, and rocked() is the shared pose
// behind the shot and the damping.
constexpr Paint kToyGreen{0x2fdc5a};
constexpr vec3 kTurret{0, 22, 1};
constexpr vec3 kTrunnion{0, 29, 9};
constexpr vec3 kKey{0, 22, -20};
constexpr float kBarrelLength = 27;
constexpr float kWheelRadius = 5.6f;
constexpr int kAxles = 3;

Shape hull() {
    const Shape tub = slab({{-20, 5}, {17, 5}, {25, 14}, {14, 22}, {-19, 22}, {-23, 15}}, 25, kSteel, 1.6f);
    const Shape fender =
        slab({{-25, 13}, {-22, 17.5f}, {21, 17.5f}, {26.5f, 12}, {20, 15.4f}, {-21, 15.4f}}, 8.5f, kDarkSteel);
    const Shape lamp = dome(2.6f, kFlame, 6).turned({60, 0, 0}).at({7.5f, 17.4f, 20});
    const Shape stripe = box({8.7f, 0.5f, 5}, kEnemyAccent).row(2, {0, 0, 33}).at({0, 17.5f, -17}) +
                         box({7, 2, 22}, kToyGreen).tapered({0.8f, 0.9f}).at({0, 18.4f, -0.5f});
    // Fender and stripe are shifted out to 14.6, the same offset as the belts in tracks(). The
    // lamp already has its own x, so it joins after the shift.
    return tub + ((fender + stripe).at({14.6f, 0, 0}) + lamp).paired();
}

Shape tracks() {
    const Shape belt = slab(
        {{-18, 0}, {17, 0}, {23, 4.5f}, {24, 10}, {20, 14.5f}, {-20, 14.5f}, {-24, 10}, {-23, 4.5f}}, 8.4f, kRubber, 1);
    return belt.at({14.6f, 0, 0}).paired();
}

Shape turret() {
    const Shape cupola = lathe({{10, 0},
                                {12.4f, 2.5f, kToyGreen},
                                {12, 6, kWhite},
                                {11.4f, 8, kToyGreen},
                                {9.4f, 12},
                                {5.6f, 14, kDarkSteel},
                                {5.6f, 15.6f, kEnemyAccent},
                                {0, 17.4f}},
                               kDarkSteel, 10);
    const Shape pennant =
        rod({}, {0, 15, -2}, 0.5f, kChrome, 3) + slab({{-2, 15}, {-11, 12}, {-1.4f, 9.5f}}, 0.6f, kEnemyAccent);
    return cupola + box({9, 8.5f, 6}, kDarkSteel, 1.2f).at({0, 7, 10}) + pennant.at({5, 11, -6});
}

Shape barrel() {
    // The profile turns back from the muzzle at 27 to 22 on the axis, which leaves a black bore 5
    // deep.
    return lathe({{3.2f, 0},
                  {2.9f, 19, kEnemyAccent},
                  {4.8f, 20.5f},
                  {4.8f, kBarrelLength},
                  {3, kBarrelLength, kBlack},
                  {0, 22}},
                 kLightSteel)
        .alongZ();
}

/// Stands on the origin and turns about y.
Shape windUpKey() {
    // The bow stands 4.8 off the stem, and ring(2) sets its twin on the opposite side.
    const Shape bow = torus(4, 1.6f, kGold, 8, 4).alongX().at({0, 13, 4.8f});
    return rod({}, {0, 13, 0}, 1.6f, kBrass, 5) + bow.ring(2);
}

// Names count from 1, so index 0 is "Axle1". bake() and driving() both go through here, which
// keeps the bones and the turns that address them in step.
std::string axle(int index) {
    return "Axle" + std::to_string(index + 1);
}

// Wheels and key make one full turn and the waves get whole multiples of phase, so the end of the
// loop meets its start.
Pose driving(float phase) {
    Pose pose;
    for (int i = 0; i < kAxles; ++i) pose.turn(axle(i), {360 * phase, 0, 0});
    return pose.move("Hull", {0, 0.6f * wave(3 * phase), 0})
        .turn("Hull", {1.6f * wave(phase) - 1.5f, 0, 1.4f * wave(2 * phase)})
        .turn("Turret", {0, 4 * wave(phase), 0})
        .turn("Barrel", {2.5f * wave(2 * phase) - 3, 0, 0})
        .turn("Key", {0, 0, 360 * phase});
}

// A shot's first key, rocked(-9, 9), pitches the hull by -9 degrees, slides it 2.7 back, draws the
// barrel in by 9 and swells it to 1.3 times its thickness. Its length is not scaled.
Pose rocked(float degrees, float recoil) {
    return Pose()
        .turn("Hull", {degrees, 0, 0})
        .move("Hull", {0, 0, 0.3f * degrees})
        .move("Barrel", {0, 0, -recoil})
        .scale("Barrel", {1 + recoil / 30, 1 + recoil / 30, 1});
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model;
    model.bone("Root", {}, {}, tracks()).bone("Hull", {0, 10, 0}, "Root", hull());
    model.bone("Turret", kTurret, "Hull", turret().at(kTurret))
        .bone("Barrel", kTrunnion, "Turret", barrel().at(kTrunnion));
    // The key is built upright; -90 about x points it out of the stern, so its winding is a turn
    // about z.
    model.bone("Key", kKey - vec3(0, 3, 0), "Hull", windUpKey().turned({-90, 0, 0}).at(kKey - vec3(0, 3, 0)));
    for (int i = 0; i < kAxles; ++i) {
        // The axles sit at z = -14, 0 and 14. Both wheels of an axle are one shape on a bone in
        // the middle, so they turn together.
        const vec3 centre(0, 7.2f, 14.f * (i - 1));
        const Shape roller =
            cone(kWheelRadius, 1.6f, kHazard).at({0, 0.4f, 0}) + box({1.8f, 2, 9}, kDarkSteel).at({0, 1.1f, 0});
        model.bone(axle(i), centre, "Root", roller.alongX().at(centre + vec3(18.6f, 0, 0)).paired());
    }
    model.socket("Muzzle", kTrunnion + vec3(0, 0, kBarrelLength), "Barrel").socket("Smoke", {0, 23, -14}, "Hull");

    model.clip(loop("Run", 0.7f, driving));
    model.clip(loop("Idle", 0.5f, [](float phase) {
        return Pose().move("Hull", {0, 0.3f * wave(4 * phase), 0}).turn("Key", {0, 0, 360 * phase});
    }));
    model.clip(once(
        "Shoot", 0.7f,
        {{0, {}}, {0.12f, rocked(-9, 9), Ease::Settle}, {0.45f, rocked(3.5f, 3)}, {0.72f, rocked(-1.2f, 0)}, {1, {}}}));
    // The factor 1 - phase shrinks the swing to nothing: the hull's 12 degrees are down to 6 at
    // half time, and the clip ends at rest.
    model.clip(once("Damping", 0.6f, [](float phase) {
        return rocked(-12 * (1 - phase) * wave(2.5f * phase), 0)
            .turn("Turret", {0, 25 * (1 - phase) * wave(2 * phase), 0});
    }));
    saveUnit(oven, "Tank", model.shade({.reach = 12}), Pose().turn("Barrel", {-10, 0, 0}).turn("Key", {0, 0, 10}),
             {.yaw = -55, .pitch = 20});
}
