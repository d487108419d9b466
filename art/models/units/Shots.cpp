// What the enemy throws and fires. Each is centred on its origin and flies along +z.

#include "kit/units/Hardware.h"

using namespace art::model;

namespace {

// Shapes each shot along y where it is a lathe, lays it along z with alongZ(), and hands it to the
// save lambda in bake(), which writes it as a model of its own. shell() scales its profile by
// radius and length, so one outline serves the small shell and the siege shot.
Shape shell(float radius, float length, Paint casing, Paint tip) {
    const float half = length / 2;
    return lathe({{0, -half},
                  {radius, -half, kCopper},
                  {radius, -0.7f * half, casing},
                  {radius, 0.1f * half, tip},
                  {0.65f * radius, 0.65f * half},
                  {0, half}},
                 kEnemyGlow, 6)
        .alongZ();
}

}  // namespace

void art::bake(const Oven& oven) {
    const auto save = [&](const std::string& name, const Shape& shape) {
        // The tail socket comes from the bounds, so it follows the shape: a shell 11 long has it
        // at z = -5.5.
        Model()
            .part(name, shape)
            .socket("Tail", {0, 0, shape.bounds().low.z})
            .shade({.reach = 4, .onGround = false})
            .save(oven, "Models/Shots/" + name);
    };
    save("Grenade", grenade().alongZ());
    save("Missile", rocket(kMissile));
    save("BigRocket", rocket(kBigRocket));
    save("HeliRocket", rocket(kHeliRocket));
    save("Shell", shell(3, 11, kBrass, kEnemyGlow));
    save("SiegeShot",
         shell(6, 24, kDarkSteel, kEnemyGlow) + torus(6.2f, 1, kEnemyGlow, 6, 4).alongZ().row(2, {0, 0, -5}));
    save("Bullet", lathe({{0, -7}, {1.2f, 2, kWhite.glowing()}, {0, 4}}, kFlame, 4).alongZ());
}
