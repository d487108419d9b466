/*
 * Seizes a list of enemies one per timer tick and strikes them together when the storm ends.
 * TurnOn takes the list from the active enemies, and Timer counts down a clock of its own: first a
 * lead-in, then one target a tick. When the clock or the list runs out, OnTurnOff makes each bolt
 * do its damage. The tower's glow and its specialWeaponActive flag are shared with the laser, so
 * turn-off looks whether that is running before it sets them.
 */
#include "specials/kinds/SpecialStorm.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChanger.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "specials/items/ArkonStormLightning.h"
#include "specials/kinds/Common.h"
#include "units/base/AiControll.h"

namespace arkon {

namespace {

// On the storm's own clock, which runs faster than any other.
constexpr float kClockStep = 0.25f;
// At normal time scale a tick takes 0.25, so the first bolt comes on the eighth tick of a full
// clock.
constexpr float kLeadIn = 2;

// Seconds
constexpr float kSpawnHold = 5;
constexpr float kThunderLinger = 0.9f;
constexpr float kLightReturnSeconds = 1;

void TakeOverGlow(WeaponChanger::Glow glow, bool taken) {
    ArkonScript::instance->SetGlow(WeaponChanger::instance->glowEffects[glow]);
    ArkonScript::instance->specialWeaponActive = taken;
}

}  // namespace

void SpecialStorm::setSettings(const std::string& name) {
    SpecialContinious::setSettings(name);
    countOfHittedUnits = engine::toInt(ReadLevelled(name, "CountOfHittedUnits", "HittedUnitsAdd"));
    timeToExist = lastTimeToExist = static_cast<float>(XMLTest::GetInt(name, "TimeToExist"));
}

void SpecialStorm::TurnOn() {
    DimField();
    SpecialContinious::TurnOn();
    Level::instance->isStormSpecialWork = true;
    audioSource = SoundRK::CreateSound(audioClips[Thunder], true);
    GetTargets();
    TakeOverGlow(WeaponChanger::FiringGlow, true);
    Level::instance->SetPause(kSpawnHold);
}

void SpecialStorm::GetTargets() {
    gos = ActiveEnemies();
    // The limit keeps resize from padding the list with null entries: a count of 5 with 3 enemies
    // gives 3, and a negative count gives 0.
    gos.resize(std::clamp(countOfHittedUnits, 0, static_cast<int>(gos.size())));
    curTarget = 0;
}

// Does not call the base tick, so the countdown and its display are both done here.
void SpecialStorm::Timer() {
    // At a time scale of 0.5 a tick takes off 0.5 instead of 0.25. The scale must not be zero.
    lastTimeToExist -= kClockStep / engine::timeScale();
    ShowTimeLeft();

    // The last bolt gets one more tick before the damage: three targets are seized on ticks 8, 9
    // and 10, and the storm ends on 11. An empty list ends it on the first tick.
    if (lastTimeToExist <= 0 || curTarget >= gos.size()) {
        OnTurnOff();
    } else if (lastTimeToExist <= timeToExist - kLeadIn) {
        ShootToTarget();
        ++curTarget;
    }
}

void SpecialStorm::ShootToTarget() {
    const auto& enemy = gos[curTarget];
    // An enemy that is gone by now still uses up its tick, as Timer moves on regardless.
    if (!enemy) return;

    auto& bolt = engine::instantiate(*specialContiniousItem->get<ArkonStormLightning>());
    bolt.SetAi(enemy);
    bolt.CreateSparks(*hitEffect);
    lightnings.emplace_back(bolt);
    // Each bolt's effect replaces the last in this member, so OnTurnOff destroys only the newest.
    sphereEffectObject = engine::instantiate(*sphereEffect, {.position = bolt.Position()});
    audioSourceLtng.push_back(SoundRK::CreateSound(audioClips[Bolt], true));
}

void SpecialStorm::OnTurnOff() {
    SpecialContinious::OnTurnOff();
    Level& level = *Level::instance;
    level.isStormSpecialWork = false;

    for (const auto& sound : std::exchange(audioSourceLtng, {})) {
        if (sound) sound->Destroy();
    }
    // The member is emptied before the loop, so a repeated turn-off finds no bolt to strike with
    // again.
    for (const auto& bolt : std::exchange(lightnings, {})) {
        if (bolt) bolt->DoDamage();
    }
    if (audioSource) audioSource->object().destroy(kThunderLinger);
    if (sphereEffectObject) sphereEffectObject->destroy();

    // A laser that runs on keeps the tower, or its glow would be the idle one again and its beams several.
    const bool laser = level.isLaserSpecialWork;
    TakeOverGlow(laser ? WeaponChanger::LaserGlow : WeaponChanger::IdleGlow, laser);
    RestoreFieldLight(kLightReturnSeconds);
}

void SpecialStorm::onGui() {
    OfferDebugButton(*this, {300, 200}, "Use");
}

}  // namespace arkon
