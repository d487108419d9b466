#pragma once

#include <initializer_list>

#include "units/machines/UnitTech.h"

namespace arkon {

/// A machine that fights hand to hand: it leaps at the wall and goes on with combos. A bolt throws it on its back.
class UnitCyborg : public UnitTech {
public:
    enum Sound { Blow, Thrown, FirstCrash, LastCrash = FirstCrash + 2 };

    // From the template
    engine::Ref<engine::Template> effectHitPrefab;     ///< At each blow, and as it lands on its back.
    engine::Ref<engine::Template> effectSplashPrefab;  ///< At each blow; optional.
    float jumpSpeedKoef = 1.5f;                        ///< The leap's speed, in running speeds.
    float dist = 15;                                   ///< Blows land this far aside, and twice as far ahead.

    float attackAniSpeed = 0;  ///< From the balance.

    void setSettings(const std::string& name) override;
    void DoDamage() override;
    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) override;

protected:
    void Load() override;
    void OnSearch() override;
    void OnAttacking() override;
    void OnFall() override;
    void OnFind() override;
    void CancelAttack() override;
    void Burst() override;

private:
    void Attack();
    /// Plays a clip `passes` times, with a blow at each of these shares of every pass.
    void Strike(std::string_view clip, std::initializer_list<float> blows, int passes = 1);
    void CreateEffect();

    void CreateSparksFall();
    void StopFall();
    void PlayFall();
    void Stand();

    float fallSpeed = 0;
    float minusFallSpeed = 0;  ///< Lost each second.
    bool attack4made = false;  ///< It has leapt.
    bool jumpForward = false;
    bool effectCreateLeft = false;
    bool channelDamageStop = false;  ///< A fall was started by the end of a beam.
};

}  // namespace arkon
