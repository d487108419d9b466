#pragma once

#include <glm/vec3.hpp>

#include "battle/damage/ILife.h"

// One dealer and one taker for each kind of damage. The dealer changes the taker's life itself and only then calls
// the reaction, so a taker never subtracts anything, and must cope with a call that finds its life at 0 or below.
namespace arkon {

class IChannelDamageTaker;
class IDamageTaker;
class IForceTaker;
class IFreezable;
class IIgniteTaker;
class ILaserTaker;
class ISplashTaker;
class IToxicTaker;

class IDamage {
public:
    virtual ~IDamage() = default;

    virtual float Damage() const = 0;
    virtual void SetDamage(float value) = 0;
};

// A single blow or shot

class IDamageDealer : public virtual IDamage {
public:
    virtual glm::vec3 Position() const = 0;
    virtual void MakeDamage(IDamageTaker& taker) = 0;
};

class IDamageTaker : public virtual ILife {
public:
    virtual void TakeDamage(IDamageDealer& dealer) = 0;
};

// A beam that holds its victim for a while

class IChannelDamageDealer : public virtual IDamage {
public:
    virtual glm::vec3 Position() const = 0;
    virtual void MakeChannelDamage(IChannelDamageTaker& taker) = 0;
    virtual void StopChannelDamage(IChannelDamageTaker& taker, float channelTime) = 0;
    /// Seconds for which the present victim has been held.
    virtual float ChannelTime() const = 0;
};

class IChannelDamageTaker : public virtual ILife {
public:
    virtual void TakeChannelDamage(IChannelDamageDealer& dealer) = 0;
    virtual void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) = 0;
};

// The laser

class ILaserDealer : public virtual IDamage {
public:
    virtual void MakeLaser(ILaserTaker& taker) = 0;
};

class ILaserTaker : public virtual ILife {
public:
    virtual void TakeLaser(ILaserDealer& dealer) = 0;
};

// A blast

class ISplashDealer : public virtual IDamage {
public:
    virtual float Radius() const = 0;
    virtual void SetRadius(float value) = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(glm::vec3 value) = 0;
    virtual void MakeSplash(ISplashTaker& taker) = 0;
};

class ISplashTaker : public virtual ILife {
public:
    virtual void TakeSplashDamage(ISplashDealer& dealer) = 0;
};

// A toxic pool

class IToxicDealer : public virtual IDamage {
public:
    virtual float Radius() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void MakeToxicDamage(IToxicTaker& taker) = 0;
};

class IToxicTaker : public virtual ILife {
public:
    virtual void TakeToxicDamage(IToxicDealer& dealer) = 0;
};

// Fire

class IIgniteDealer : public virtual IDamage {
public:
    virtual void MakeIgnite(IIgniteTaker& taker) = 0;
};

class IIgniteTaker : public virtual ILife {
public:
    virtual void TakeIgnite(IIgniteDealer& dealer) = 0;
};

// Frost

class IFreezer : public virtual IDamage {
public:
    virtual float FreezeTime() const = 0;
    virtual void SetFreezeTime(float value) = 0;
    virtual float StartSpeed() const = 0;
    virtual void SetStartSpeed(float value) = 0;
    virtual float StartAniSpeed() const = 0;
    virtual void SetStartAniSpeed(float value) = 0;
    virtual void Freeze(IFreezable& taker) = 0;
    virtual void BeginFreeze(IFreezable& taker) = 0;
};

class IFreezable : public virtual ILife {
public:
    virtual float CurrentSpeed() const = 0;
    virtual void SetCurrentSpeed(float value) = 0;
    virtual float AniSpeed() const = 0;
    virtual void SetAniSpeed(float value) = 0;
    virtual void Froze(float time) = 0;
    virtual void UnFroze() = 0;
};

// The grab, which takes no life until it lets go

class IForceDealer {
public:
    virtual ~IForceDealer() = default;

    virtual void DoForce(IForceTaker& taker) = 0;
    virtual void Release(IForceTaker& taker, glm::vec3 direction) = 0;
};

class IForceTaker {
public:
    virtual ~IForceTaker() = default;

    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(glm::vec3 value) = 0;
    virtual void TakeForce(IForceDealer& dealer) = 0;
    /// What is thrown on release. A taker that has none can't be held, and is never handed to `TakeForce`.
    virtual engine::Ref<engine::SceneObject> RagDoll() const = 0;
    virtual std::string ID() const = 0;
};

// The earthquake

class IEarthQuakeDealer : public IDamageDealer {
public:
    virtual float QuakeTime() const = 0;
    virtual void SetQuakeTime(float value) = 0;
    virtual void BeginQuake() = 0;
    virtual void EndQuake() = 0;
};

class IEarthQuakeTaker : public virtual ILife {
public:
    virtual void TakeBeginEarthQuake(IEarthQuakeDealer& dealer) = 0;
    virtual void TakeEndEarthQuake(IEarthQuakeDealer& dealer) = 0;
    virtual void TakeQuakeDamage(IEarthQuakeDealer& dealer) = 0;
};

// Marks and reactions with no dealer

/// Marked by the chain lightning, which strikes no marked unit. The unit clears the mark when it moves on.
class IChainHittable {
public:
    virtual ~IChainHittable() = default;

    virtual bool HitByChain() const = 0;
    virtual void SetHitByChain(bool value) = 0;
};

class IElectrowallTaker {
public:
    virtual ~IElectrowallTaker() = default;

    virtual bool IsHittedByLightning() const = 0;
    virtual void HitElectrowall(bool hit) = 0;
};

class IArkonDeadEffectable {
public:
    virtual ~IArkonDeadEffectable() = default;

    /// The tower has fallen.
    virtual void ArkonDieReaction() = 0;
};

}  // namespace arkon
