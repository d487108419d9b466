// The plain foot soldier, with a sledgehammer.

#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

Shape sledgehammer() {
    const Shape head =
        lathe({{0, -6}, {3.9f, -5.6f}, {3.9f, -2, kEnemyAccent}, {3.9f, 2, kLightSteel}, {3.9f, 5.6f}, {0, 6}},
              kLightSteel, 6);
    return rod({0, 0, -4.5f}, {0, 0, 12}, 1.1f, kWood, 4) + head.at({0, 0, 14});
}

}  // namespace

void art::bake(const Oven& oven) {
    Model soldier = trooper(kSoldierUniform);
    soldier.add("Head", soldierHead()).add("HandR", sledgehammer().at(joint::kHand));
    addInfantryClips(soldier);
    addMeleeClips(soldier);
    saveUnit(oven, "Soldier", soldier, Stance{.rightHand = {{13, 18, 4}, {-62, 40, 0}}}, {.yaw = -28});
}
