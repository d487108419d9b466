#include "specials/kinds/SpecialEarthQuake.h"

#include <utility>

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "battle/world/CameraQuake.h"
#include "core/app/GUIMain.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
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

engine::ParticleSystem& StoneFall() {
    return *CommonResources::instance->earhtQuakeStoneFall->getInTree<engine::ParticleSystem>();
}

}  // namespace

void SpecialEarthQuake::setSettings(const std::string& name) {
    SpecialContinious::setSettings(name);
    amplitude = XMLTest::GetFloat(name, "Amplitude");
    damageToTech = XMLTest::GetFloat(name, "DamageToTech");
}

void SpecialEarthQuake::TurnOn() {
    SpecialContinious::TurnOn();
    StoneFall().play();
    BeginQuake();
    audioSource = SoundRK::CreateSound(audioClips.front(), true);
}

void SpecialEarthQuake::BeginQuake() {
    // Started on game time, which is the longer in slowed time, and ended with the quake, which counts real time.
    shake = CameraQuake::Quake(timeToExist, amplitude, 1);
    for (const auto& unit : ActiveEnemies()) {
        if (IsFootSoldier(unit) && !IsDown(*unit)) unit->TakeBeginEarthQuake(*this);
    }
    isActive = true;
}

void SpecialEarthQuake::Timer() {
    if (GUIMain::IsPause()) return;
    if (audioSource) audioSource->SetVolume(lastTimeToExist / timeToExist);
    for (const auto& unit : ActiveEnemies()) {
        if (IsFootSoldier(unit))
            ShakeSoldier(*unit);
        else if (unit.as<UnitTech>() && !unit->flyable)
            Batter(*unit);
    }
    SpecialContinious::Timer();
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
