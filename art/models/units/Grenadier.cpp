// A soldier in a tall hat, with a basket of grenades. The one in his hand is a model of its own.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Dresses the shared trooper in a tall hat and a basket of grenades, and gives him two throws
// beside the infantry clips. Both throws go through blow() with a drawn-back stance, a release
// stance and the timing in kThrow, so they let go at the same moment. The held grenade stays out
// of the saved unit, which has just a socket in the palm. It is added afterwards, at the same
// point, for the portrait.
constexpr Paint kLime{0xa6e22a};
constexpr vec3 kInPalm = joint::kHand + vec3(0, 1, 4);
/// The game lets go of the grenade halfway through a throw.
const Beat kThrow{.seconds = 1, .lands = 0.52f};

Shape tallHat() {
    const Shape hat = lathe(
        {{6.9f, 0}, {6.9f, 2, kLime}, {6.4f, 2.2f}, {7.2f, 10.5f, kBlack}, {7.3f, 12}, {6, 12.2f, kLime}, {0, 12.4f}},
        kBrass);
    const Shape peak = box({9, 0.9f, 5}, kBlack).at({0, 0.3f, 7});
    const Shape plume = tube({{{0, 9, 6}, 0.8f}, {{0, 14, 7}, 2.3f}, {{0, 19, 5}, 0}}, kEnemyAccent, 5, Ends::Open);
    // The hat is built about its rim, so it tips back 12 degrees there before it is set on the
    // head.
    return (hat + peak + plume).turned({-12, 0, 0}).at(kHeadCentre + vec3(0, 2.2f, -0.3f));
}

Shape basket() {
    const Shape spare = (ball(3.6f, kLime, 5) + cone(1.6f, 3, kChrome, 4).at({0, 3, 0})).turned({-25, 0, -20});
    // The rim is at y = 2.5 and the spare grenades are centred at 4, so their undersides are
    // hidden and their tops show. All of it is measured from the spot on the back where bake()
    // puts it.
    return box({11, 9, 8}, kWood).tapered({1.3f, 1.3f}).at({0, -2, -5}) + spare.at({3.4f, 4, -6}).paired();
}

Clip overarmThrow() {
    // His weight shifts from -3 to 4 along z while the front foot comes down from 10 to 3. The
    // head turns against the body: drawn back, hips and chest add up to 60 degrees and the head
    // takes back 50, so he keeps facing the target.
    return blow("attack1",
                Stance{.shift = {0, -1, -3},
                       .hips = {-6, 25, 0},
                       .chest = {-18, 35, 0},
                       .head = {0, -50, 0},
                       .leftHand = {{-12, 30, 9}},
                       .rightHand = {{15, 29, -8}, {-130, 0, 0}},
                       .leftFoot = {{-4.5f, 10, 5}, {-10, 0, 0}}},
                Stance{.shift = {0, -2.5f, 4},
                       .hips = {12, -15, 0},
                       .chest = {16, -20, 0},
                       .head = {-32, 28, 0},
                       .leftHand = {{-12, 17, -6}},
                       .rightHand = {{11, 33, 9}, {-60, 0, 0}},
                       .leftFoot = {{-4.8f, 3, 7}},
                       .rightFoot = {{4.8f, 7, -6}, {55, 0, 0}}},
                kThrow);
}

Clip underarmLob() {
    // The hand swings from low behind him, at (15, -8) in y and z, up to (27, 12) in front, as the
    // chest straightens from 30 to -14.
    return blow("attack2",
                Stance{.shift = {0, -4.5f, -2},
                       .chest = {30, 25, 0},
                       .head = {-32, -20, 0},
                       .leftHand = {{-10, 23, 10}},
                       .rightHand = {{12, 15, -8}, {60, 0, 0}}},
                Stance{.travel = {0, 2, 1},
                       .shift = {},
                       .chest = {-14, -20, 0},
                       .head = {-8, 15, 0},
                       .leftHand = {{-13, 17, -6}},
                       .rightHand = {{10, 27, 12}, {-60, 0, 0}}},
                kThrow);
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = trooper({.colour = kLime, .gloves = kWhite});
    model.add("Head", maskedHead() + tallHat()).add("Chest", basket().at(kBack)).socket("Slot", kInPalm, "HandR");
    addInfantryClips(model);
    model.clip(overarmThrow()).clip(underarmLob());
    // Must come before the grenade is added below, or the unit would be saved with one fixed in
    // its hand.
    model.save(oven, "Models/Units/Grenadier");

    model.add("HandR", grenade().alongZ().at(kInPalm));
    const Stance aboutToThrow{.rightHand = {{17, 30, 2}, {-90, 0, 0}}};
    savePortrait(oven, iconPath("Grenadier"), posed(model, aboutToThrow), {.yaw = -38});
}
