#pragma once

#include "battle/weapons/WeaponBeam.h"

namespace arkon {

class IDamageUpgrade;
class LightningNew;
class LightningSparksControl;

/// The tower's basic weapon: a bolt that holds one enemy at a time and drains the tower's energy. All live bolts
/// together deal `damage` and drain `energyCost` per second. One that finds only ground dies out.
class WeaponLightning : public WeaponBeam, public IChannelDamageDealer {
public:
    /// The slots of `audioClips`.
    enum Clip { Start, Loop, End, Strike = 5, Fizzle, FirstHit = 8, LastHit };

    WeaponLightning() : WeaponBeam(0.15f) {}

    float energyCost = 1;
    int countOfLightnings = 1;  ///< The strands that a lone touch shows, up to 3.
    engine::Ref<LightningNew> lightningView;
    engine::Ref<engine::Template> LightningBlow;  ///< The flash as the bolt finds an enemy.
    engine::Ref<IDamageUpgrade> upgrade;

    /// 1 without an upgrade.
    int GetUpgradeLevel() const;

    void setSettings(const std::string& name) override;
    bool Check(float energy) override;
    void AddToTouchTracker() override;
    void ShootToTarget(glm::vec3 point) override;
    void DoDamage() override;

    glm::vec3 Position() const override { return object().position(); }
    void MakeChannelDamage(IChannelDamageTaker& victim) override;
    void StopChannelDamage(IChannelDamageTaker& victim, float channelTime) override;
    float ChannelTime() const override;

    void onStart() override { StartSounds(Strike); }
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;

protected:
    void Updating() override;
    /// The bolt has taken hold of `hit`.
    virtual void OnHit(engine::SceneObject& hit);

    void StartSounds(int strikeClip);
    /// Ends the channel on the held enemy, if there is one.
    void ReleaseTaker();
    /// For the copy of a live bolt: one strand, and no say in the original's sparks.
    void BecomeLoneStrand();
    /// This bolt's part of an amount that all live bolts share.
    static float ShareOf(float amount);

    engine::Ref<IChannelDamageTaker> taker;
    double stTime = 0;  ///< The game time at which it took hold.

private:
    /// Ignores counts outside 1 to 3.
    void SetCountOfLightnings(int count);
    void TouchEnemy(engine::SceneObject& enemy);
    bool CanTake(const engine::SceneObject& enemy) const;
    void BeginMiss();
    void DestroyMiss();
    LightningSparksControl& Sparks();
    void EndSounds();

    std::vector<engine::Ref<LightningNew>> views;  ///< The strands beside `lightningView`.
    bool viewsCreate = false;
    engine::Ref<LightningSparksControl> effect;
    engine::Ref<AudioSourceRK> startFireSource;
    std::vector<engine::Ref<IChannelDamageTaker>> finished;  ///< Those that it has struck at no life.
};

}  // namespace arkon
