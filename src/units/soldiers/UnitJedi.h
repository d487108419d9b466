#pragma once

#include "units/soldiers/SoldierKind.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace arkon {

/// The sword fighter. Once in his life he leaps at the wall and strikes as he lands; there he swings on and on.
class UnitJedi : public SoldierKind {
public:
    engine::Ref<engine::Template> sparks;  ///< Where the sword hits.
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::SceneObject> swordObject;
    engine::Ref<engine::ParticleSystem> bodyPS;  ///< His glow in the leap.
    float speedModifier = 1;                     ///< Of `aniSpeed`.
    float startTrail = 0.33f;                    ///< Shares of a swing.
    float endTrail = 0.65f;

    /// He knows that he has arrived by touch alone, so it must also count when he thaws or gets up against the wall:
    /// crawling, he would otherwise circle there for good without striking.
    void onTriggerStay(engine::Collider& other) override { Touch(other); }
    void onTriggerEnter(engine::Collider& other) override { Touch(other); }

    void Stop() override;
    void StandUp() override;
    void DoDamage() override;

    /// The leap at the wall, once in his life.
    void MakeJump();
    void StartTrail();
    void StopTrail();
    /// Sparks where the sword hits.
    void CreateEffect() const;

    void TakeDamage(IDamageDealer& dealer) override;
    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void TakeForce(IForceDealer& dealer) override;
    void Froze(float time) override;
    bool CheckDeath() override;
    void Explosion() override;

protected:
    void Load() override;
    void OnSearch() override;
    void OnFind() override;
    void AttackAni() override;
    void CancelAttack() override;
    void Ignite() override;
    void Flounder(const BurnPlan& plan, float burnTime) override;

private:
    enum Sound { FirstStrike, LastStrike, Leap };

    void Soar();
    void StrikeFromAbove();
    /// Puts him back on the ground, wherever he is.
    void EndLeap() { engine::killTweens(object()); }
    void Touch(const engine::Collider& trigger);

    void StandReady();
    void PlayStrikeSound() const;
    /// What a blow and a bolt both do first. False when that is the end of him.
    bool SurviveHit();

    bool isJumped = false;
};

}  // namespace arkon
