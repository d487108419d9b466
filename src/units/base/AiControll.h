#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/damage/DamageInterfaces.h"
#include "core/audio/SoundRK.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/tween/Tween.h"
#include "units/base/JediChiefAuraEffectable.h"
#include "units/base/LifeParent.h"

namespace engine {
class Animator;
class CharacterMover;
class ClipPlayer;
class Renderer;
}  // namespace engine

namespace arkon {

class IDeathView;
class MyRunOver;

/// Every enemy: its balance, its state machine, its way to the tower and what all kinds share in being hurt.
///
/// A unit's own steps (its attack loop, a stand-up, the thaw) are timed calls, and whatever interrupts it drops them
/// all. What must happen regardless, such as the end of a burn, is a delayed call of UIAnimation.
class AiControll : public LifeParent,
                   public setSettingsInterFace,
                   public IDamageTaker,
                   public IDamageDealer,
                   public IChannelDamageTaker,
                   public IChainHittable,
                   public ILaserTaker,
                   public ISplashTaker,
                   public IToxicTaker,
                   public IIgniteTaker,
                   public IFreezable,
                   public IForceTaker,
                   public IEarthQuakeTaker,
                   public IElectrowallTaker,
                   public IArkonDeadEffectable,
                   public JediChiefAuraEffectable {
public:
    enum class States : std::uint8_t { Idle, Searching, Attacking, Attacked, RunAway, Fall, Freeze, Dead, Quakeed };

    static constexpr float audioVolume = SoundRK::kUnitVolume;
    static constexpr float DamageBuffPercentDefault = 1;

    // From the template
    std::string unitName;       ///< The kind's key: in the balance, among the names and in the statistics.
    std::string particlesName;  ///< The pool of the parts that it bursts into.
    bool isAnimator = false;    ///< Driven by the states of `animator` instead of the clips of `animations`.
    bool flyable = false;
    bool needScale = true;  ///< Takes the balance's scale for the class of device.
    bool allowJediAuraBuff = false;
    engine::Ref<engine::ClipPlayer> animations;
    engine::Ref<engine::Animator> animator;
    engine::Ref<MyRunOver> aiScript;
    engine::Ref<engine::SceneObject> ragdoll;  ///< A hidden child; without one the unit can't be grabbed.
    engine::Ref<IDeathView> deathView;         ///< A hidden child that may be shown in place of the burst.
    std::vector<AudioClip> audioClips;
    std::vector<engine::Ref<engine::Template>> viewSplashes;   ///< Views for the kind's own blast.
    std::vector<engine::Ref<engine::Renderer>> viewRenderers;  ///< What ice coats; unless given, the model's skins.
    float chanceToFlyAway = 0.3f;                              ///< That the death view is shown.
    float explosionPartsRadius = 30;
    float scatterPartsBasePower = 25000;
    float scatterPartsBasePowerlightning = 15000;  ///< For each level of the tower's power.
    float partsWeight = 1;

    // From the balance
    std::string viewName;
    float speed = 0;
    float aniSpeed = 0;
    float heightSpawn = 0;
    int difficultyLevel = 1;  ///< The first level that it appears in.
    float rareness = 1;       ///< Its weight in the draw of a level's units.
    int points = 20;
    float damage = 0;           ///< Of one hit; a second, for beams.
    float distanceAttack = 30;  ///< Along z.
    float waitBeforeAttacks = 1;
    float scaleIphone = 1;
    float scaleIpad = 1;

    States state = States::Searching;

    // Shared with the earthquake
    bool isEarthQuaked = false;           ///< Knocked down by it and not yet up again.
    float immuneToEarthQuakeTime = 0.3f;  ///< Seconds for which it may stand before it is knocked down again.
    float immuneToEarthQuakeTimeElapsed = 0;

    void onCreate() override { PreLoad(); }
    void onStart() override { Load(); }
    void onUpdate() override;
    void onDestroy() override { OnDestroyCall(); }

    std::string SettingsName() const override { return unitName; }
    void setSettings(const std::string& name) override;
    /// Raises life and damage for the level, once.
    virtual void DifficultyChanger();

    std::string ID() const override { return unitName; }
    bool IsDead() const { return state == States::Dead; }
    bool IsFrozen() const { return state == States::Freeze; }
    /// False while frozen: the chain lightning passes it by.
    bool IsVisible() const { return visible; }
    float HeightSpawn() const { return heightSpawn; }
    int DifficultyLevel() const { return difficultyLevel; }
    int Points() const { return points; }
    glm::vec3 CurrentScale() const { return object().localScale(); }
    /// `scaleIphone` or `scaleIpad`.
    float DeviceScale() const;
    glm::vec3 Position() const override { return object().position(); }
    void SetPosition(glm::vec3 value) override { object().setPosition(value); }
    float CurrentSpeed() const override { return currentSpeed; }
    void SetCurrentSpeed(float value) override;
    float AniSpeed() const override { return aniSpeed; }
    /// Also changes the clip that is playing.
    void SetAniSpeed(float value) override;
    float Damage() const override { return damage * damageBuffPercent; }
    void SetDamage(float value) override { damage = value; }
    float DamageBuffPercent() const { return damageBuffPercent; }
    bool HitByChain() const override { return hitByChain; }
    void SetHitByChain(bool value) override { hitByChain = value; }
    bool IsHittedByLightning() const override { return isHitByLightning; }
    void HitElectrowall(bool hit) override { isHitByLightning = hit; }
    engine::Ref<engine::SceneObject> RagDoll() const override { return ragdoll; }

    virtual void Move();
    virtual void Stop();
    /// Ends any attack and heads for the target again.
    virtual void BeginReSearch();
    /// One hit on the tower.
    virtual void DoDamage();
    void MakeDamage(IDamageTaker& taker) override;

    // Reactions. The dealer has lowered the life already.
    void TakeDamage(IDamageDealer& /*dealer*/) override {}
    void TakeChannelDamage(IChannelDamageDealer& /*dealer*/) override {}
    void StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float /*channelTime*/) override {}
    void TakeLaser(ILaserDealer& /*dealer*/) override {}
    void TakeSplashDamage(ISplashDealer& /*dealer*/) override {}
    void TakeToxicDamage(IToxicDealer& /*dealer*/) override {}
    void TakeIgnite(IIgniteDealer& /*dealer*/) override {}
    void Froze(float time) override;
    void UnFroze() override;
    void TakeForce(IForceDealer& dealer) override;
    void TakeBeginEarthQuake(IEarthQuakeDealer& /*dealer*/) override {}
    void TakeQuakeDamage(IEarthQuakeDealer& dealer) override;
    void TakeEndEarthQuake(IEarthQuakeDealer& dealer) override;
    void ArkonDieReaction() override { Stop(); }
    void EndSpecialShieldContact();
    virtual void BossDeathReaction() { Explosion(); }

    bool AllowBuff() const override { return allowJediAuraBuff; }
    void AddEffect(float timeEffect, float percentBuff, const engine::SceneObject& view) override;
    /// Stops the buff's timer, and leaves the buff on.
    void RemoveAuraEffect() { ++auraTimer; }

    /// Shatters a frozen unit, whatever its life: so it may be Dead by the time this answers true.
    bool CheckDeath() override;
    /// Pays the points and ends the object. Only the first call counts.
    void Death() override;
    /// Dies in the death view, by chance and if `canUseIt`, or else in a burst.
    virtual void DieAnimation(bool canUseIt);
    /// Dies in a burst of parts, or of ice.
    virtual void Explosion();
    /// Pushes loose body parts away.
    virtual void ForceExplosion();

    virtual void PreLoad();
    virtual void Load();
    virtual void OnDestroyCall();
    /// The frame's step: the handler of the present state.
    virtual void Search();
    /// Chooses the target and steers to it.
    virtual void TargetArkon();
    /// The target is reached.
    virtual void OnFind();
    virtual void AddPoints();

    /// The x that it runs along: its own, unless one was set.
    float RunToX() const { return setCustomX ? customXRunTo : Position().x; }
    void SetRunToX(float x);

    /// The clip that plays now, or none.
    static std::string_view GetCurrentClip(const engine::ClipPlayer& player);
    /// The animator's present state.
    static std::string_view GetCurrentClip(const engine::Animator& animator);
    static float AudioVolume() { return audioVolume; }

    /// The part of the tower that is nearest in x.
    static engine::Ref<IDamageTaker> FindArkon(float x);
    static engine::Ref<IChannelDamageTaker> FindChannelArkon(float x);
    static bool IsSeeByMainCamera(glm::vec3 point);
    static glm::vec3 TowerPosition();
    /// The level of the tower's power upgrade, which throws bodies farther.
    static int TowerPower();

protected:
    virtual void AfterSearch() {}
    virtual void OnIdle() {}
    virtual void OnSearch() {}
    virtual void OnAttacking() {}
    virtual void OnAttacked() {}
    virtual void OnRunAway() {}
    virtual void OnFall() {}
    virtual void OnFreeze() {}

    /// Cancels the timed calls of the kind's attack, so that a new search never leaves two attacks running.
    virtual void CancelAttack() {}
    /// As the death view takes the body.
    virtual void EffectDieAnimation() {}
    virtual void HitLightning(IChannelDamageDealer& /*dealer*/) {}
    virtual void EndLightning(float /*channelTime*/) {}

    // Steps for the kinds to build on

    /// Drops every timed call. A recovery from an earthquake is finished instead, since nothing would start it again.
    void Interrupt();
    /// Stands it still and hides it from weapons and specials, for as long as it is held.
    void BeHeld();
    /// From now on weapons and specials don't find it.
    void Untag() { object().setTag(engine::kUntagged); }
    /// The usual lethal reaction: an Explosion if CheckDeath says so, unless that has shattered it already.
    bool ExplodeIfDead();
    /// Makes `point` the target.
    void SteerTo(glm::vec3 point);
    /// The point on the tower's line straight across the field from here.
    glm::vec3 PointOnWall() const;
    bool IsWithin(float reach) const { return glm::abs(Position().z - target.z) < reach; }
    /// Whether touching `trigger` means that it has arrived: the wall's or the shield's, while it looks for them.
    bool ArrivesAt(const engine::Collider& trigger) const;
    /// Cross-fades to a clip; answers the seconds that it takes at this speed.
    float FadeTo(std::string_view clip, float clipSpeed);
    /// The same with no blend.
    float CutTo(std::string_view clip, float clipSpeed);
    float ClipTime(std::string_view clip, float clipSpeed) const;
    /// Enters a state of the animator.
    void PlayState(std::string_view name, float stateSpeed);
    /// Whichever of the two drives this model.
    void Animate(std::string_view clip, std::string_view stateName, float clipSpeed);
    /// Null beyond the end of `audioClips`.
    AudioClip Clip(int index) const;
    /// Once, at the units' volume. A clip that the template lacks is skipped.
    engine::Ref<AudioSourceRK> PlayClip(int index) const;

    glm::vec3 target{0};
    engine::Ref<IDamageTaker> arkon;  ///< The part of the tower that it hits.
    engine::Ref<engine::CharacterMover> controller;
    engine::Ref<AudioSourceRK> audioSource;  ///< A sound that the kind holds.
    engine::Ref<engine::SceneObject> ice;
    std::array<engine::Ref<engine::SceneObject>, 3> body;  ///< The parts of its burst.
    float currentSpeed = 0;
    float aniTime = 0;  ///< Seconds that the clip last started takes.
    int runAway = 1;    ///< -1 once it has turned its back on the tower.
    bool hitByChain = false;
    bool isIgnite = false;
    bool isExplosionFromLightning = true;  ///< Cleared by the kinds that blow up: their parts fly with a fixed force.

private:
    void Encase();
    void CompleteThaw();
    void ShatterIce();
    void EndQuakeDelay();
    void ShowDeathView();
    void ScatterParts();
    void KillTweens();

    engine::Ref<engine::SceneObject> effectAura;
    engine::Tween tweenAnim1;  ///< The clip running down in the ice.
    engine::Tween tweenAnim2;  ///< The speed running down in the ice.
    float damageBuffPercent = DamageBuffPercentDefault;
    int auraTimer = 0;  ///< Counts the buff's timers; only the latest ends it.
    float explosionPartsPower = 0;
    float customXRunTo = 0;
    bool setCustomX = false;
    bool visible = true;
    bool isHitByLightning = false;
    bool difficultyChange = false;
    bool hasDied = false;  ///< Apart from the state, since a melting soldier is Dead before it pays.
};

}  // namespace arkon
