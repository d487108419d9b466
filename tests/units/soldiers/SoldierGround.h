/*
 * Gives the soldier tests their template paths and a fixture that puts a soldier out, waits for
 * the next harm to the tower and measures times and distances. Ranges are counted along z from the
 * wall, so a range of 300 means z = 400.
 */
#pragma once

#include "../ProvingGround.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"

namespace harness {

inline constexpr std::string_view kBarrel = "Units/Unit/UnitBochkaNew";
inline constexpr std::string_view kFlamer = "Units/Unit/UnitFlamerNew";
inline constexpr std::string_view kGrenadier = "Units/Unit/UnitGrenadeNew";
inline constexpr std::string_view kKamikaze = "Units/Unit/UnitKamikazeNew";
inline constexpr std::string_view kMissiler = "Units/Unit/UnitMissilerNew";
inline constexpr std::string_view kGunner = "Units/Unit/UnitSubgunnerNew2";
inline constexpr std::string_view kSwordsman = "Units/Unit/UnitJediBezFlagaNew";
inline constexpr std::string_view kLeader = "Units/Unit/UnitJediChiefNew";

/// A proving ground for the soldier kinds.
class SoldierGround : public ProvingGround {
protected:
    static constexpr float kLethal = 100000;
    static constexpr float kWallZ = 100;

    /// One that has taken its first steps, `range` from the wall.
    template <class Kind = arkon::AiControll>
    engine::Ref<Kind> putOut(std::string_view kind, float range, float x = -130) {
        const Unit unit = putUnit(kind, {x, kWallZ + range});
        play.step(2);
        // The result is empty when the unit isn't of the given kind.
        return unit.as<Kind>();
    }

    /// Answers how much the next harm to the tower is.
    float awaitHit(double limitSeconds = 12) {
        // The harm is a difference, so earlier hits don't count. If the limit passes without a
        // hit, the answer is 0.
        const float before = towerDamage();
        play.runUntil([&] { return towerDamage() > before; }, limitSeconds);
        return towerDamage() - before;
    }

    double secondsUntilGone(const Unit& unit) {
        const double start = engine::gameTime();
        // A unit that is still there after 30 s ends the wait, and the answer is then about 30.
        play.runUntil([&] { return !unit; }, 30);
        return engine::gameTime() - start;
    }

    // Turns negative for a unit that has passed the wall.
    static float rangeOf(const Unit& unit) { return unit->Position().z - kWallZ; }
};

}  // namespace harness
