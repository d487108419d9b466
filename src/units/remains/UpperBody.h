#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/damage/DamageInterfaces.h"
#include "core/audio/AudioSourceRK.h"
#include "units/base/LifeParent.h"

namespace engine {
class CharacterMover;
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace arkon {

/// The upper half of a soldier, and a small enemy in its own right: it makes for the wall and hits it, or flees.
/// Any hit kills it.
class UpperBody : public LifeParent,
                  public IChannelDamageTaker,
                  public ILaserTaker,
                  public ISplashTaker,
                  public IDamageDealer,
                  public IElectrowallTaker,
                  public IFreezable,
                  public IForceTaker {
public:
    enum class State { Run, Crawl, RunAway, Attack, Idle };

    /// The scale that it gives itself, whatever its maker's was.
    static constexpr float ScaleOn(bool phone) { return phone ? 2.4f : 1.5f; }

    // From the template
    engine::Ref<engine::SceneObject> ragdoll;  ///< A hidden child.
    engine::Ref<engine::ClipPlayer> animations;
    engine::Ref<engine::Template> psHit;
    engine::Ref<engine::ParticleSystem> blood;
    engine::Ref<engine::ParticleSystem> toxicBlood;
    engine::Ref<engine::SceneObject> bloodCrawlPos;
    engine::Ref<engine::SceneObject> bloodRunPos;
    engine::Ref<engine::SceneObject> bloodAttach;  ///< Where it bleeds from while it attacks.
    std::vector<AudioClip> audioClips;             ///< The first is its blow.
    float crawlPercent = 35;
    float runPercent = 35;
    float animationSpeed = 1;

    // From its maker
    std::string IDParent;
    float speed = 0;
    float damage = 0;
    bool redBlood = true;

    State state = State::Idle;

    void onStart() override;
    void onUpdate() override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onDestroy() override;

    std::string ID() const override { return IDParent; }
    glm::vec3 Position() const override { return object().position(); }
    void SetPosition(glm::vec3 value) override;
    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
    float CurrentSpeed() const override { return currentSpeed; }
    void SetCurrentSpeed(float value) override { currentSpeed = value; }
    float AniSpeed() const override { return animationSpeed; }
    void SetAniSpeed(float value) override;
    bool IsHittedByLightning() const override { return hitWall; }
    void HitElectrowall(bool hit) override { hitWall = hit; }
    engine::Ref<engine::SceneObject> RagDoll() const override { return ragdoll; }

    void MakeDamage(IDamageTaker& taker) override;
    void TakeChannelDamage(IChannelDamageDealer& /*dealer*/) override { Die(); }
    void StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float /*channelTime*/) override {}
    void TakeLaser(ILaserDealer& /*dealer*/) override { Die(); }
    void TakeSplashDamage(ISplashDealer& /*dealer*/) override { Die(); }
    void Froze(float time) override;
    void UnFroze() override;
    void TakeForce(IForceDealer& dealer) override;
    void Death() override { Die(); }
    void Die();

private:
    void BeginReSearch();
    void Crawl();
    void Run();
    void RunAway();
    void SetOff(State gait, std::string_view clip, float pace);
    void Attack();
    void AttackAni();
    void Strike();
    void CheckRunAway();
    void Escape();
    void BleedFrom(engine::SceneObject& wound);
    /// Holds it still, in the pose that it has.
    void Seize();
    void CompleteThaw();

    engine::Ref<engine::CharacterMover> cc;
    engine::Ref<engine::SceneObject> ice;
    std::string attackName;
    float preAniSpeed = 0;  ///< Restored after a freeze.
    float currentSpeed = 0;
    bool upperLive = true;
    bool hitWall = false;
};

}  // namespace arkon
