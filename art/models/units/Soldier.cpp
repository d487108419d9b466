// The soldiers who fight hand to hand: the plain one, the brawler and the rescuer.

#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Dresses three fighters and saves them in one shared pose. Each is a trooper with gear added,
// then passed through armed(), which puts the weapon in the right hand and adds the clips they
// have in common. Headgear, shield and pack go on before that call.
constexpr Stance kShowingOff{.rightHand = {{14, 18, 3}, {-62, 50, 0}}};

// Takes the model by value and returns the finished copy. The weapon goes on before
// addInfantryClips(), because those clips take account of gear already worn when a body falls;
// gear added later would be ignored.
Model armed(Model model, const Shape& weapon) {
    model.add("HandR", weapon.at(joint::kHand));
    addInfantryClips(model);
    model.clip(gaitClip("run", kStrideSeconds, charging));
    addMeleeClips(model);
    return model;
}

// Modelled about the grip: the shaft runs along z from 4.5 behind the hand to 12 ahead. The head
// keeps its lathe axis on y, so it lies crosswise, and its radius of 3.9 about z = 14 reaches back
// to 10.1 and swallows the shaft's end.
Shape sledgehammer() {
    const Shape head =
        lathe({{0, -6}, {3.9f, -5.6f}, {3.9f, -2, kEnemyAccent}, {3.9f, 2, kLightSteel}, {3.9f, 5.6f}, {0, 6}},
              kLightSteel, 6);
    return rod({0, 0, -4.5f}, {0, 0, 12}, 1.1f, kWood, 4) + head.at({0, 0, 14});
}

Model brawler() {
    constexpr Paint kBronze{0xc9792e};
    Model model = trooper({.colour = kBronze, .gloves = kSkin, .girth = 1.12f});
    const Shape horn = tube({{{5, 5, 0}, 2.3f}, {{10, 6.5f, 1.5f}, 1.9f}, {{11.5f, 11, 4}, 1.1f}, {{10.5f, 14, 7}, 0}},
                            kBone, 5, Ends::Open);
    const Shape beard = cone(5.4f, 10, kEnemyAccent, 6).turned({152, 0, 0}).at({0, -2.8f, 3.4f});
    model.add("Head", maskedHead() + helmet(kBronze, kBrass) + (horn.paired() + beard).at(kHeadCentre));

    const Shape shield =
        lathe({{0, 0}, {8.5f, 0}, {8.3f, 1.4f}, {6.6f, 1.5f, kBronze}, {2.8f, 2.2f, kChrome}, {0, 4.4f}}, kDarkSteel);
    // joint::kHand is the right hand's place, so the shield is set there and then mirrored over to
    // the left.
    model.add("HandL", shield.alongX().at(joint::kHand + vec3(2.4f, 1, 0)).mirrored());

    const Shape blade =
        slab({{11, 0}, {7.5f, 6}, {10, 8.5f}, {14, 9.5f}, {18, 8.5f}, {20.5f, 6}, {17, 0}}, 1.5f, kChrome);
    // The outline covers one side of the shaft only; scaling y by -1 adds the other edge.
    return armed(model, rod({0, 0, -4.5f}, {0, 0, 20}, 1.2f, kWood, 4) + blade + blade.scaled({1, -1, 1}));
}

Model rescuer() {
    constexpr Paint kCross{0x2fb85a};
    Model model = trooper({.colour = kWhite, .gloves = kCross});
    const Shape beacon =
        lathe({{2.6f, 7.4f}, {2.4f, 10.6f}, {0, 11.8f}}, kEnemyGlow, 6).at(kHeadCentre + vec3(0, 0, -1.5f));
    model.add("Head", maskedHead() + helmet(kWhite, kCross) + beacon);

    // Each bar is 0.6 larger than the pack across one axis, so the crosses stand 0.3 proud of its
    // sides, top and bottom.
    const Shape cross = box({14.6f, 9, 3}, kCross) + box({14.6f, 3, 9}, kCross) + box({3, 15.6f, 8}, kCross) +
                        box({8, 15.6f, 3}, kCross);
    model.add("Chest", (box({14, 15, 12}, kWhite, 1.4f) + cross).at(kBack + vec3(0, 0, -6.5f)));
    // He walks back at half his running speed, so at twice a run's stride his feet keep still.
    model.socket("Hand", joint::kHand, "HandR").clip(gaitClip("goBackHelp", 2 * kStrideSeconds, dragging));

    const Shape syringe = lathe({{0, -6},
                                 {2.6f, -6},
                                 {0.8f, -4.6f},
                                 {0.8f, 3},
                                 {2.9f, 3},
                                 {2.9f, 6, kCross.glowing(0.6f)},
                                 {2.9f, 13, kChrome},
                                 {0.6f, 14.5f},
                                 {0, 22}},
                                kChrome, 5);
    return armed(model, syringe.alongZ());
}

}  // namespace

void art::bake(const Oven& oven) {
    saveUnit(oven, "Soldier", armed(soldier(), sledgehammer()), kShowingOff);
    saveUnit(oven, "Brawler", brawler(), kShowingOff);
    saveUnit(oven, "Rescuer", rescuer(), kShowingOff);
}
