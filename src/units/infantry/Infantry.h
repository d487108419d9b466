#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "units/base/AiControll.h"
#include "units/base/Span.h"

namespace engine {
class Material;
}

namespace arkon {

class UnitVandalHelper;

/// What both classes of foot soldier do: run to the wall and hit it, fall and get up, crawl, burn, melt and come apart.
class Infantry : public AiControll {
public:
    enum class FallTo { Back = -1, Forward = 1 };

    static constexpr float StandUpTimeWait = 1;
    static constexpr float StandAnkleWait = 1.5f;
    static constexpr float FallFastAniSpeedScale = 2;
    static constexpr float FallSpeedSmall = 100;
    static constexpr float NeedStandUpFallSpeed = 50;

    // From the template
    engine::Ref<engine::Template> killSparks;     ///< As the death view takes the body.
    engine::Ref<engine::Template> hitEffect;      ///< At each blow.
    engine::Ref<engine::SceneObject> stunEffect;  ///< A child, shown while it is down.
    std::shared_ptr<engine::Material> normalMaterial;
    std::shared_ptr<engine::Material> hitMaterial;
    std::shared_ptr<engine::Material> fireMaterial;
    bool hideBlood = false;
    bool callHelper = false;  ///< Set for rescuers and for paratroopers.

    // The manner of the next fall
    bool needShowHit = false;          ///< It lies in `hitMaterial`.
    bool isFallFromExplosion = false;  ///< It slides only a little.

    void Move() override;
    void BeginReSearch() override;

    /// `fallTo` is as it faces the tower; `sp` is the strength of the knock.
    void Fall(FallTo fallTo, float sp = 0);
    virtual void StandUp();
    virtual void CallHelp() {}
    /// The model's renderer; false when it has none.
    engine::Ref<engine::Renderer> Skin();
    void SetIdle() { state = States::Idle; }
    /// Heads for the tower again, as at the start.
    void GetForwardTarget() { AiControll::TargetArkon(); }
    /// Leaves the model its first material alone.
    void StopLightningEffect();

    void TakeDamage(IDamageDealer& dealer) override;
    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) override;
    void TakeSplashDamage(ISplashDealer& dealer) override;
    void TakeToxicDamage(IToxicDealer& dealer) override;
    void TakeIgnite(IIgniteDealer& dealer) override;
    void TakeForce(IForceDealer& dealer) override;
    void TakeBeginEarthQuake(IEarthQuakeDealer& dealer) override;
    void Explosion() override;

protected:
    /// What the laser can make of a soldier.
    enum class Cut { Nothing, Burst, LegsAndTorso, Legs, Torso, Burn, Halves };
    struct CutBand {
        int upTo;  ///< The highest roll, of 0 to 99, that gives this cut.
        Cut cut;
    };

    void Load() override;
    void OnSearch() override;
    void OnIdle() override;
    void OnFall() override;
    void OnFind() override;
    void CancelAttack() override;
    void EffectDieAnimation() override;

    // The attack
    virtual void AttackAni();
    /// Which of `audioClips` a blow makes.
    virtual int AttackSound() const { return 0; }
    /// Runs, or crawls if it is badly hurt, to the field's edge behind it.
    void TurnAndFlee();
    /// On its side of the wall, `share` times as far out as the field's edge.
    glm::vec3 PointBeyondField(float share) const;

    // Falling
    virtual void Fall();
    /// Decides `needStandUp`, and starts the clip.
    virtual void FallAnimationStart();
    virtual std::string FallClip() const;
    /// Whether an earthquake keeps it on the ground, so that the fall has no end of its own.
    virtual bool IsPinnedDown() const { return state == States::Quakeed || isEarthQuaked; }
    /// "fallBack1" or "fallForward1", by `fallType`.
    std::string DirectedFallClip() const;
    /// At double speed, and with a small knock, unless `needStandUp`.
    void PlayFallClip(std::string_view clip);
    std::string StandUpClip(int number) const;
    /// Plays a stand-up clip, and searches again after `seconds`, or crawls off if it is badly hurt.
    void RiseOrCrawl(float seconds);
    /// Plays a stand-up clip at `aniSpeed`, and searches again at its end.
    void Rise(int clipNumber);
    virtual void CrawlAway();
    /// Stops it where it stands; one that an earthquake has thrown down stays so.
    void Stagger();
    /// Holds it in the "shock" clip.
    void Shock();
    void ShowStun(bool show);
    void Wear(const std::shared_ptr<engine::Material>& material);

    // Burning, step by step
    virtual void Ignite();
    /// Takes it out of play. False when there is no burn to stage: it is dead, or has burst for want of a clip.
    bool CatchFire();
    /// Hangs flames on `bone`, which die down shortly before `burnTime`.
    void ShowFlames(float burnTime, std::string_view bone = "Circle01");
    /// Blackens the skin, and burns it away in `seconds`, from `delay` on.
    void Char(float seconds, float delay);
    /// How long the skin takes to burn away.
    virtual float CharTime(float burnTime) const;
    /// Runs on if it was on its way, and back if not.
    void RunBurning();
    /// After `delay`, goes on in "runFire" at a share of its speed.
    void FlailAfter(float delay, Span speedShare, Span clipSpeed);
    void StumbleAfter(float delay);
    void BurnOutAfter(float delay);
    /// The end of a burn.
    virtual void CheckDeathView() { Death(); }
    void HideShadow();

    // Coming apart
    /// Whether the pool is near enough to melt it.
    bool IsDeepIn(const IToxicDealer& pool) const;
    /// Sinks into the ground, Dead, and pays at the end.
    void Melt();
    /// Rolls for one of `bands`, which rise to 99.
    void CutApart(std::span<const CutBand> bands);
    /// Whether a blast first ends the tweens that move it.
    virtual bool BlastStopsTweens() const { return true; }
    /// What left a torso behind, which decides its size.
    enum class TorsoCause { Blast, LaserWithLegs, LaserAlone };
    /// The soldier's own scale, whatever the cause.
    virtual glm::vec3 TorsoScale(TorsoCause /*cause*/) const;

    engine::Ref<UnitVandalHelper> helper;  ///< The rescuer on its way to this soldier.
    int attackNumber = 0;
    FallTo fallType = FallTo::Back;  ///< As the soldier itself faces.
    float fallSpeed = 0;
    bool needStandUp = true;
    bool isFallFromEarthQuake = false;

private:
    static constexpr float kBadlyHurtShare = 0.3f;  ///< Of its life; with less it can only crawl.
    static constexpr float kFarBehind = 1000;

    glm::vec3 PointBehind() const { return object().toWorld({0, 0, -kFarBehind}); }
    void DoDamageAndStop();
    void SoundAttack();
    void EffectAttack();

    void PlayFall();
    glm::vec3 SlideTarget() const;
    void LookWell();
    /// Takes a step of the burn after `delay`, unless it is dead or frozen by then.
    void WhileBurningAfter(float delay, std::function<void()> step);

    void TearApart();
    void KnockOver(glm::vec3 blastCentre);
    /// A copy of a remains template in the soldier's place and size.
    engine::SceneObject& Leave(const engine::SceneObject& remains) const;
    void LeaveLegs() const;
    void LeaveTorso(TorsoCause cause) const;
    void LeaveHalves() const;
    void Dissolve() const;

    engine::Ref<engine::Renderer> skndMeshRnd;
    bool channelDamageStop = false;  ///< The next fall ends a lightning contact, and lands with a thud.
};

}  // namespace arkon
