// A soldier with a launcher on his shoulder. The missile in its mouth is a model of its own.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

constexpr Paint kBlue{0x2f6df0};
/// The launcher's axis, with the arm at rest.
constexpr vec3 kAxis = joint::kHand + vec3(1, 8, 0);
// The launcher's front rim is 12.5 ahead of the axis point, so the slot sits 1.5 in front of the
// mouth.
constexpr vec3 kSlot = kAxis + vec3(0, 0, 14);
// Only the right hand has a goal. aiming() dereferences it, so it must stay set.
constexpr Carry kShouldered{.right = Goal{{11, 23, 6}, {-12, 0, 0}}};

Shape launcher() {
    // The profile starts and ends on the axis a little inside its rims, -22 against -25 and 11
    // against 12.5, which leaves both ends hollow.
    const Shape barrel = lathe({{0, -22},
                                {5.6f, -25, kDarkSteel},
                                {3.8f, -20, kBlue},
                                {3.8f, -10, kHazard},
                                {3.8f, -7.5f, kBlue},
                                {3.8f, 7, kChrome},
                                {5, 8},
                                {5, 12.5f, kBlack},
                                {0, 11}},
                               kBlack);
    const Shape sight =
        box({2.4f, 3.4f, 6}, kDarkSteel).at({0, 5, 1}) + box({1.8f, 2.2f, 1}, kEnemyGlow).at({0, 5.3f, 4.2f});
    return barrel.alongZ() + sight + box({2, 6, 2.6f}, kBlack).at({-1, -5, 0});
}

Stance aiming(float lean, float elevation) {
    Stance stance = kneeling();
    // The body shifts with the lean: -14 degrees moves it back by 2.8.
    stance.shift.z += lean * 0.2f;
    stance.chest = {lean, 0, 0};
    stance.head = {0, 0, -8};
    stance.leftHand = {{2, 24, 10}};
    // The hand stays where the carry has it and only its pitch changes, so the launcher tilts on
    // the shoulder. An elevation of 10 becomes a turn of -10 about x.
    stance.rightHand = {kShouldered.right->place, {-elevation, 0, 0}};
    return stance;
}

/// The left hand fetches a missile from the pack at 0.3 and has it in the launcher at 0.7.
Clip reload() {
    const auto loading = [](vec3 hand, float twist) {
        // Starts from the same kneeling stance as aiming(), so the legs hold still while he
        // reloads.
        Stance stance = kneeling();
        stance.chest = {8, twist, 0};
        stance.head = {5, twist, 0};
        stance.leftHand = {hand, {-40, 0, 0}};
        stance.rightHand = {{11, 15, -4}, {-38, -22, 0}};
        return stance;
    };
    // The first key equals the last key of "attack2", so the two clips join without a jump; change
    // them together. The last key is the plain carry. At 1.2 seconds, the fetch falls at 0.36 and
    // the loading at 0.84.
    return once("reload", 1.2f,
                {{0, aiming(-14, 10)},
                 {0.3f, loading({-11, 31, -8}, -22)},
                 {0.52f, loading({-6, 33, 10}, 5)},
                 {0.7f, loading({3, 28, 8}, 18), Ease::Strike},
                 {1, kShouldered({})}});
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = trooper({.colour = kBlue});
    const Shape earmuff = cylinder(3.2f, 3, kHazard, 6).alongX().at({6.8f, 0, -1.5f}).paired();
    model.add("Head", maskedHead() + helmet(kBlue, kDarkSteel) + earmuff.at(kHeadCentre));
    const Shape spare = lathe({{2.2f, 0}, {2.2f, 6, kEnemyAccent}, {0, 11}}, kWhite, 5).turned({-14, 0, 0});
    model.add(
        "Chest",
        (box({10, 9, 6}, kDarkSteel).at({0, -1, -3}) + spare.row(2, {-4.6f, 0, 0}).at({1.5f, 3, -3.6f})).at(kBack));
    model.add("HandR", launcher().at(kAxis));
    // The exhaust sits at the launcher's rear rim, 25 behind the axis point. Both sockets hang
    // from the right hand, so they follow the aim.
    model.socket("Slot", kSlot, "HandR").socket("Exhaust", kAxis + vec3(0, 0, -25), "HandR");
    // joint::kHand is the right hand's place, so it is mirrored for the left.
    model.socket("Hand", mirrorPoint(joint::kHand), "HandL");

    addInfantryClips(model, kShouldered);
    // The game holds the first frame while he aims, and fires at the last.
    model.clip(
        once("attack2", 0.5f,
             {{0, aiming(0, 4)}, {0.75f, aiming(6, 6)}, {0.88f, aiming(6, 6)}, {1, aiming(-14, 10), Ease::Settle}}));
    model.clip(reload());
    model.save(oven, "Models/Units/Missiler");

    // Added after the save: the game's launcher stays empty, and the portrait shows it loaded.
    model.add("HandR", rocket(kMissile).at(kSlot));
    savePortrait(oven, iconPath("Missiler"), posed(model, kShouldered(braced())), {.yaw = -50});
}
