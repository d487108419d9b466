// The soldiers who fire from the hip: the flamer and the submachine gunner.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// The infantry clips, both firing clips and the portraits share this hold, so a change here moves
// the hands in all of them for both soldiers.
constexpr Carry kAtTheHip{.left = Goal{{0.5f, 18, 11}}, .right = Goal{{6, 17, 6}}};
/// From the right hand to the middle of the barrel.
constexpr vec3 kAboveGrip{-2.5f, 3.4f, 0};

/// Gives a soldier a gun that is modelled along z, with its grip at z = 0.
void arm(Model& model, const Shape& gun, float muzzle) {
    model.add("HandR", gun.at(joint::kHand + kAboveGrip));
    // The socket repeats the gun's own offset, so `muzzle` must be the distance from the grip to
    // the barrel's tip. The torch's rim is at 21 and passes 21; the submachine gun ends at 25.5
    // and passes 26.
    model.socket("Muzzle", joint::kHand + kAboveGrip + vec3(0, 0, muzzle), "HandR");
    // Comes before the lookup of "run" below, which layers the lean on the clip found under that
    // name.
    addInfantryClips(model, kAtTheHip);
    // Keeps the gun level and ahead while he leans into the run.
    model.clip(model.clipNamed("run").plus([](float phase) {
        return Pose()
            .turn("Chest", {0, -7 * wave(phase + 0.3f), 0})
            .turn("HandR", {-20, 0, 0})
            .move("HandL", {0, 2, 0});
    }));
}

/// A loop of `shots` kicks, during which the gun swings `sweep` degrees to each side.
Clip firing(const std::string& name, const Stance& footing, float shots, float kick, float sweep) {
    // Captured by value, because the motion is called after this function has returned and
    // `footing` may refer to a temporary such as braced().
    return loop(name, 0.53f, [=](float phase) -> Pose {
        // A sawtooth: full kick at the shot, fading evenly to nothing before the next. With 4
        // shots and a kick of 2.2, phase 0.125 gives 1.1. `shots` must be whole, or the loop jumps
        // at its seam.
        const float recoil = kick * (1 - glm::fract(phase * shots));
        Stance stance = kAtTheHip(footing);
        stance.shift.z -= 0.4f * recoil;
        stance.chest += vec3(-1.6f * recoil, sweep * wave(phase), 0);
        stance.head.x += 2 * recoil;
        // Both hands go back equally, so the left keeps its place on a gun that hangs from the
        // right.
        stance.leftHand.place.z -= recoil;
        stance.rightHand.place.z -= recoil;
        return stance;
    });
}

Model flamer() {
    constexpr Paint kOrange{0xff8a14};
    Model model = trooper({.colour = kOrange, .gloves = kHazard, .girth = 1.1f});

    const Shape hood = lathe({{6.8f, -5.4f}, {6.9f, 2.4f, kOrange}, {5.2f, 6}, {0, 7.6f}}, kDarkSteel);
    const Shape lens = lathe({{2.9f, 0}, {2.9f, 2, kChrome}, {2.1f, 2.1f, kFlame}, {0, 2.9f}}, kChrome, 6);
    const Shape snout = lathe({{2, 0}, {3, 5, kChrome}, {0, 5.4f}}, kBlack, 6).turned({112, 0, 0}).at({0, -2.6f, 5});
    // The lens is pushed forward before it is turned, so the turn carries it round the face
    // instead of spinning it in place.
    model.add("Head", (hood + lens.alongZ().at({0, 0.8f, 5.3f}).turned({0, 36, 0}).paired() + snout).at(kHeadCentre));

    const Shape bottles = gasBottle(5.2f, 25, kOrange, kBlack).at({4.8f, 4.5f, -6}).paired().turned({-8, 0, 0});
    const Shape hose = tube({{{5, 15, -9}, 1.3f}, {{10, 11.5f, -4}, 1.3f}, {{9, 13, 3}, 1.3f}, {{4, 19, 4}, 1.3f}},
                            kRubber, 4, Ends::Open);
    // Only the bottles are modelled around the mount on the back. The hose is already in the
    // soldier's coordinates and stays out of the shift.
    model.add("Chest", bottles.at(kBack) + hose);

    // The profile turns back from the rim at 21 to 19.5 on the axis, which leaves the mouth
    // hollow.
    const Shape torch = lathe({{0, -3},
                               {2.4f, -3},
                               {2.4f, 6, kBrass},
                               {1.5f, 7},
                               {1.5f, 12, kOrange},
                               {3, 12.5f},
                               {3, 16, kChrome},
                               {4.8f, 21, kEnemyGlow},
                               {0, 19.5f}},
                              kDarkSteel, 6);
    arm(model, torch.alongZ(), 21);
    // Twice the gunner's shots in the same loop, at about a quarter of his kick, read as a steady
    // stream.
    return model.clip(firing("attack1", braced(), 8, 0.5f, 7)).clip(firing("attack2", kneeling(), 8, 0.5f, 4));
}

Model gunner() {
    constexpr Paint kSand{0xe8cf8c};
    Model model = trooper({.colour = kSand, .gloves = kSkin});

    const Shape hat =
        lathe({{0, 0}, {10.4f, 0.4f}, {6, 1.2f, kEnemyAccent}, {5.7f, 3, kSand}, {4.8f, 6.4f}, {0, 5.8f}}, kSand);
    const Shape cigar =
        rod({2, -3.2f, 5}, {3, -2.8f, 10}, 0.9f, kLeather, 4) + box(vec3(1.5f), kEnemyGlow).at({3.1f, -2.7f, 10.4f});
    // The hat is tilted before the cigar joins it, so the cigar keeps its own angle.
    model.add("Head",
              maskedHead() + (hat.scaled({0.8f, 1, 1.05f}).turned({-14, 0, 0}).at({0, 3, 0}) + cigar).at(kHeadCentre));

    const Shape rounds = cone(1.3f, 5.5f, kBrass, 4).row(3, {3, 0, 0}).at({-3, 4, -3.5f});
    model.add("Chest", (box({10, 9, 6.5f}, kSand.shaded(0.7f)).at({0, 0, -3.2f}) + rounds).at(kBack));

    const Shape receiver = box({4, 5, 15}, kBlack.shaded(1.6f)).at({0, 0, 3});
    const Shape barrel = lathe({{2.5f, 10},
                                {2.5f, 18, kBlack},
                                {1.2f, 18},
                                {1.2f, 22, kEnemyAccent},
                                {2.3f, 22},
                                {2.3f, 25.5f, kBlack},
                                {0, 25}},
                               kChrome, 6);
    const Shape magazine =
        lathe({{0, -3}, {2, -2.6f, kBrass}, {5.2f, -2.4f}, {5.2f, 2.4f}, {2, 2.6f, kBlack}, {0, 3}}, kBlack);
    arm(model, receiver + barrel.alongZ() + magazine.alongX().at({0, -5, 11.5f}), 26);
    return model.clip(firing("attack1", braced(), 4, 2.2f, 5)).clip(firing("attack2", kneeling(), 4, 1.8f, 2));
}

}  // namespace

void art::bake(const Oven& oven) {
    saveUnit(oven, "Flamer", flamer(), kAtTheHip(braced()), {.yaw = -55});
    saveUnit(oven, "Gunner", gunner(), kAtTheHip(braced()), {.yaw = -55});
}
