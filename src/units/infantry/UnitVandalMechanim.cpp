/*
 * Attacks on touching a wall it has arrived at, and under a laser hands its own table of cuts to
 * CutApart, unless the hit isn't lethal or the soldier is already dead.
 */
#include "units/infantry/UnitVandalMechanim.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"

namespace arkon {

void UnitVandalMechanim::onCollisionEnter(const engine::Collision& collision) {
    if (collision.other.tag() == tags::kWall && ArrivesAt(collision.other)) OnFind();
}

void UnitVandalMechanim::TakeLaser(ILaserDealer& /*dealer*/) {
    static constexpr CutBand kBands[]{{15, Cut::Burst}, {31, Cut::LegsAndTorso}, {47, Cut::Legs},
                                      {63, Cut::Torso}, {79, Cut::Burn},         {99, Cut::Halves}};
    // A frozen soldier is shattered by the check itself.
    if (CheckDeath() && !IsDead()) CutApart(kBands);
}

}  // namespace arkon
