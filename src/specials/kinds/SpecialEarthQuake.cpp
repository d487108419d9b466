#include "specials/kinds/SpecialEarthQuake.h"

#include <utility>

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "battle/world/CameraQuake.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "progression/results/StatsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialProgress.h"
#include "specials/kinds/Common.h"
#include "units/base/AiControll.h"
#include "units/infantry/UnitVandal.h"
#include "units/machines/UnitTech.h"

namespace arkon {

namespace {

using States = AiControll::States;

bool IsFootSoldier(const engine::Ref<AiControll>& unit) {
    return unit.as<UnitVandal>() && !unit->flyable;
}

bool IsDown(const AiControll& soldier) {
    return soldier.state == States::Quakeed || soldier.isEarthQuaked;
}

/// Those that the quake shakes: burning, melting, grabbed and dying units have lost the tag. A unit counts once it has
/// started, as its life is given only then.
std::vector<engine::Ref<AiControll>> UnitsOnField() {
    std::vector<engine::Ref<AiControll>> units;
    for (const auto& object : engine::findAllWithTag(tags::kUnit)) {
        if (const auto unit = object->get<AiControll>(); unit && unit->hasStarted()) units.push_back(unit);
    }
    return units;
}

engine::ParticleSystem& StoneFall() {
    return *CommonResources::instance->earhtQuakeStoneFall->getInTree<engine::ParticleSystem>();
}

}  // namespace

void SpecialEarthQuake::setSettings(const std::string& name) {
    SpecialContinious::setSettings(name);
    amplitude = XMLTest::GetFloat(name, "Amplitude");
    damageToTech = XMLTest::GetFloat(name, "DamageToTech");
}

void SpecialEarthQuake::UseSpecial() {
    if (quaking) OnTurnOff();  // A bought cooldown skip lets a running quake be used again.
    StoneFall().play();
    SpecialContinious::UseSpecial();
}

void SpecialEarthQuake::Clear() {
    SpecialContinious::Clear();
    // The field cleared under the victory screen leaves the quake to run its time out there. Any other clear ends it,
    // so that none reaches into the next battle.
    if (quaking && StatsLogic::instance->levelProgress != StatsLogic::Result::WIN) OnTurnOff();
}

// Counts its own time and leaves `exist` alone: the battle doesn't see the quake as running.
void SpecialEarthQuake::TurnOn() {
    lastTimeToExist = timeToExist;
    quaking = true;
    BeginQuake();
    LevelUIController::instance->HideHotSpecials();
    LevelUIController::instance->ProgressBar().StartProgress(icon, specialName);
    audioSource = SoundRK::CreateSound(audioClips.front(), true);
}

void SpecialEarthQuake::BeginQuake() {
    // Started on game time, which is the longer in slowed time, and ended with the quake, which counts real time.
    shake = CameraQuake::Quake(timeToExist, amplitude, 1);
    for (const auto& unit : UnitsOnField()) {
        if (IsFootSoldier(unit) && !IsDown(*unit)) unit->TakeBeginEarthQuake(*this);
    }
    isActive = true;
    callRepeatedly(0, kTimerStep, &SpecialEarthQuake::Timer);
}

// Calls come on game time, so a pause holds them.
void SpecialEarthQuake::Timer() {
    if (audioSource) audioSource->SetVolume(lastTimeToExist / timeToExist);
    for (const auto& unit : UnitsOnField()) {
        if (IsFootSoldier(unit))
            ShakeSoldier(*unit);
        else if (unit.as<UnitTech>() && !unit->flyable)
            Batter(*unit);
    }
    lastTimeToExist -= kTimerStep / engine::timeScale();  // Real seconds, as every timed special counts.
    ShowTimeLeft();
    if (lastTimeToExist <= 0) OnTurnOff();
}

void SpecialEarthQuake::ShakeSoldier(AiControll& soldier) {
    if (IsDown(soldier)) {
        Batter(soldier);
    } else if (soldier.immuneToEarthQuakeTimeElapsed >= soldier.immuneToEarthQuakeTime) {
        soldier.TakeBeginEarthQuake(*this);
        soldier.immuneToEarthQuakeTimeElapsed = 0;
    }
    soldier.immuneToEarthQuakeTimeElapsed += engine::timeScale() * kTimerStep;
}

void SpecialEarthQuake::Batter(AiControll& unit) {
    unit.LoseLife(damageToTech * kTimerStep * static_cast<float>(Level::instance->levelNumber));
    unit.TakeQuakeDamage(*this);
}

void SpecialEarthQuake::OnTurnOff() {
    quaking = false;
    SpecialContinious::OnTurnOff();
    engine::logInfo("OnTurnOff SpeciaEarthQuake");
    if (audioSource) audioSource->Destroy();
    CameraQuake::Calm(std::exchange(shake, nullptr));
    EndQuake();
}

void SpecialEarthQuake::EndQuake() {
    // Also those that a bolt holds just now: nothing else would ever let them get up.
    for (const auto& unit : ActiveEnemies()) {
        if (IsFootSoldier(unit) && (IsDown(*unit) || unit->state == States::Fall)) unit->TakeEndEarthQuake(*this);
    }
    engine::logInfo("End= {}", engine::realTime());
    StoneFall().stop();
    isActive = false;
}

void SpecialEarthQuake::MakeDamage(IDamageTaker& taker) {
    taker.LoseLife(damageToTech);
    taker.TakeDamage(*this);
}

}  // namespace arkon
