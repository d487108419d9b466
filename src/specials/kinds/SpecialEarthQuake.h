#pragma once

#include "battle/damage/DamageInterfaces.h"
#include "battle/world/CameraQuake.h"
#include "engine/Resettable.h"
#include "specials/SpecialContinious.h"

namespace arkon {

class AiControll;

/// Throws the foot soldiers down again and again, and wears them and the ground machines away.
class SpecialEarthQuake : public SpecialContinious, public IEarthQuakeDealer {
public:
    static bool IsActive() { return isActive; }

    /// The quake that is shaking the field now. It doesn't count as running to the battle, so a victory leaves it
    /// to run its time out.
    bool Quaking() const { return quaking; }

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
    /// Also ends a quake that is running, so that none reaches into the next battle; the victory screen's clear leaves
    /// it to run its time out.
    void Clear() override;
    void TurnOn() override;
    void OnTurnOff() override;

    float QuakeTime() const override { return timeToExist; }
    void SetQuakeTime(float value) override { timeToExist = value; }
    void BeginQuake() override;
    void EndQuake() override;

    float Damage() const override { return damageToTech; }
    void SetDamage(float value) override { damageToTech = value; }
    glm::vec3 Position() const override { return object().position(); }
    void MakeDamage(IDamageTaker& taker) override;

private:
    void Timer() override;
    void ShakeSoldier(AiControll& soldier);
    void Batter(AiControll& unit);

    static inline engine::Resettable<bool> isActive{false};

    float damageToTech = 0;  ///< A second, for each level of the campaign.
    float amplitude = 0;     ///< Of the camera's shake.
    CameraQuake::Shake shake;
    bool quaking = false;
};

}  // namespace arkon
