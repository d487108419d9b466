// A cart with one big rocket on a ramp, a driver in front and a commander behind.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Also the height of the axles, which keeps the wheels touching the ground at y = 0.
constexpr float kWheelRadius = 10;
constexpr float kCrewScale = 0.85f;
// Near the back of the ramp, so raising it lifts the rocket's nose.
constexpr vec3 kHinge{0, 21, -22};
constexpr vec3 kRocketCentre{0, 33, -2};
constexpr vec3 kFrontSeat{0, 15, 33};
constexpr vec3 kBackStep{0, 11, -44};

Shape chassis() {
    // The points are a side view, {z, y}. The dip to 14.5 between z 24 and 39 is the driver's
    // well, just under kFrontSeat.
    const Shape bed =
        slab({{-33, 9}, {40, 8}, {48, 12}, {46, 19}, {41, 20}, {39, 14.5f}, {24, 14.5f}, {22, 19}, {-33, 19}}, 22,
             kSteel, 1.2f);
    // Its top is at 11, the height of kBackStep, so the commander stands on it.
    const Shape step = box({20, 2.4f, 19}, kWood).at({0, 9.8f, -42});
    // Blocks 5 wide stand at -10, -5, 0, 5 and 10 in alternating colours and touch without
    // overlapping.
    const Shape bumper =
        (box({5, 4.5f, 3}, kHazard).row(3, {10, 0, 0}) + box({5, 4.5f, 3}, kBlack).row(2, {10, 0, 0}).at({5, 0, 0}))
            .at({-10, 11, 48});
    const Shape lamps = dome(2.4f, kFlame, 6).alongZ().at({6.5f, 16.4f, 46.4f}).paired();
    const Shape steering = torus(4.2f, 0.8f, kBlack, 8, 3).turned({-50, 0, 0}).at({0, 23.5f, 42});
    const Shape panel = box({23, 6, 20}, kDanger).at({0, 14.5f, -1}) + dangerSign(2.9f).at({11.6f, 14.5f, -1}).paired();
    const Shape rail = box({2, 2.4f, 54}, kEnemyAccent).at({10, 19.6f, -6}).paired();
    const Shape bonnet = box({13, 1, 5}, kDanger).turned({11, 0, 0}).at({0, 19.8f, 43.6f});
    return bed + rail + bonnet + step + bumper + lamps + steering + panel;
}

Shape ramp() {
    const Shape cradle = slab({{-3, 0}, {3, 0}, {2, 7}, {-2, 7}}, 15, kHazard);
    return box({9, 3, 44}, kDarkSteel).at({0, 22.5f, -3}) + cradle.row(2, {0, 0, 22}).at({0, 22, -13});
}

Shape crewman(const Stance& stance, vec3 place) {
    // The stance is baked into one rigid shape, so a crewman can only move as a whole. Scaling
    // comes before placing; the other way round, `place` would shrink too.
    return posed(soldier(), stance).scaled(kCrewScale).at(place);
}

Pose raised(float degrees) {
    // The ramp is modelled flat, so a clip has to raise it itself. The clips rest at or around 20
    // degrees, where "Attack" also begins.
    return Pose().turn("Ramp", {-degrees, 0, 0});
}

Pose driving(float phase) {
    // The axles make one whole turn per loop, which closes the seam. At radius 10 that is about 63
    // units of ground per cycle. The ramp, the driver and the commander follow the chassis's
    // bounce with growing delays, and the 1 added to the crew's bounce keeps them from sinking
    // into the cart.
    return raised(20 + 1.2f * wave(2 * phase - 0.15f))
        .turn("FrontAxle", {360 * phase, 0, 0})
        .turn("BackAxle", {360 * phase, 0, 0})
        .move("Chassis", {0, 0.7f * wave(2 * phase), 0})
        .turn("Chassis", {1.2f * wave(phase), 0, 0})
        .move("FrontPilot", {0, 1 + wave(2 * phase - 0.2f), 0})
        .turn("FrontPilot", {0, 0, 5 * wave(phase)})
        .move("BackPilot", {0, 1 + wave(2 * phase - 0.3f), 0})
        .turn("BackPilot", {5 * wave(2 * phase), 0, 0});
}

Pose shaking(float phase) {
    // Three jolts per loop of 0.4 seconds. The crew go up and down in turn, each between 2 and 6
    // above his place.
    const float jolt = wave(3 * phase + 0.25f);
    return raised(20 + 3 * jolt)
        .turn("Chassis", {2 * wave(2 * phase), 0, 3 * jolt})
        .move("FrontPilot", {0, 4 + 2 * jolt, 0})
        .turn("FrontPilot", {-10 * jolt, 0, 0})
        .move("BackPilot", {0, 4 - 2 * jolt, 0})
        .turn("BackPilot", {10 * jolt, 0, 0});
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model;
    // The ramp hangs from the chassis, but the axles below hang from the root, so the body can
    // bounce while the wheels stay on the ground.
    model.bone("Root", {}).bone("Chassis", {0, 12, 0}, "Root", chassis()).bone("Ramp", kHinge, "Chassis", ramp());
    for (const auto& [name, z] : {std::pair{"FrontAxle", 24.f}, {"BackAxle", -22.f}}) {
        const vec3 centre(0, kWheelRadius, z);
        model.bone(name, centre, "Root", wheel(kWheelRadius, 7, kDanger).at(centre + vec3(15, 0, 0)).paired());
    }
    // Hangs from the ramp and tilts with it, and the exhaust follows in turn. The exhaust is
    // placed by the rocket's length, so it keeps to the tail if that changes.
    model.part("Rocket", rocket(kBigRocket).at(kRocketCentre), kRocketCentre, "Ramp");
    model.socket("Exhaust", kRocketCentre - vec3(0, 0, kBigRocket.length / 2), "Rocket");

    const Stance steering{.shift = {0, -11.5f, 0},
                          .chest = {12, 0, 0},
                          .head = {-14, 0, 0},
                          .leftHand = {{-5, 23, 11}},
                          .rightHand = {{5, 23, 11}},
                          .leftFoot = {{-4, 1, 9}, {-40, 0, 0}},
                          .rightFoot = {{4, 1, 9}, {-40, 0, 0}}};
    const Stance urging{.chest = {-4, 0, 0}, .leftHand = {{-10, 22, 9}}, .rightHand = {{12, 36, 4}}};
    // The pivot is the place where the crewman stands, so he sways about his feet.
    model.part("FrontPilot", crewman(steering, kFrontSeat), kFrontSeat, "Chassis");
    model.part("BackPilot", crewman(urging, kBackStep), kBackStep, "Chassis");

    model.clip(loop("Run", 1, driving)).clip(loop("Shock", 0.4f, shaking));
    // The game plays it slowly while the crew comes round after a shock: the cart rocks and the two sway, dizzy.
    model.clip(loop("Idle", 0.5f, [](float phase) {
        return raised(20)
            .move("Chassis", {0, 0.3f * wave(4 * phase), 0})
            .turn("Chassis", {0, 0, 1.5f * wave(phase)})
            .turn("FrontPilot", {4 * wave(2 * phase), 0, 10 * wave(phase + 0.1f)})
            .turn("BackPilot", {-4 * wave(2 * phase + 0.3f), 0, -10 * wave(phase + 0.4f)});
    }));
    // Turns only the crew, so it can be added to any ramp angle without changing it.
    const Pose ducking = Pose().turn("FrontPilot", {22, 0, 0}).turn("BackPilot", {-16, 0, 0});
    // The ramp dips to 17 before it rises, overshoots to 39 at 1.2 seconds, then drops to 33 and
    // settles at 35 while the crew duck.
    model.clip(once("Attack", 2,
                    {{0, raised(20)},
                     {0.15f, raised(17)},
                     {0.6f, raised(39)},
                     {0.8f, raised(33) + ducking},
                     {1, raised(35) + ducking}}));
    saveUnit(oven, "RocketCart", model.shade({.reach = 10, .strength = 0.5f}), raised(28), {.yaw = -52, .pitch = 18});
}
