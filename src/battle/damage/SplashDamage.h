#pragma once

#include "battle/damage/DamageParent.h"

namespace arkon {

class AiControll;

/// The area blast of everything that explodes. It hurts enemies and never the tower. Each copy is fired once:
///     engine::instantiate(CommonResources::instance->GetMineSplash()).DoDamage(damage, radius, position);
class SplashDamage : public DamageParent, public ISplashDealer {
public:
    /// The explosion view is made this far below the centre of the blast.
    static constexpr float kViewDrop = 23;

    engine::Ref<engine::Template> explosionPreFab;  ///< Optional.

    float Radius() const override { return radius; }
    void SetRadius(float value) override { radius = value; }
    glm::vec3 Position() const override { return object().position(); }
    void SetPosition(glm::vec3 value) override { object().setPosition(value); }
    void MakeSplash(ISplashTaker& taker) override;

    void SetDamageCutPercent(float factor) { damageCutPercent = factor; }
    void SetNeedVibro(bool need) { vibro = need; }
    void SetDamageSourceName(std::string name) { damageSourceName = std::move(name); }
    /// Of the explosion view.
    void SetScale(float value) { scale = value; }

    /// The blast alone, as the fields stand; it ends the object.
    void DoDamage() override;

    // These show the view at once. A spawner is first put out of the blast's reach.
    void DoDamage(float amount, float reach, glm::vec3 position);
    void DoDamage(float amount, float reach, glm::vec3 position, engine::SceneObject& spawner);
    void DoDamage(float amount, float reach, glm::vec3 position, AiControll& spawner);
    void DoDamageDelayed(float amount, float reach, glm::vec3 position, float delay);
    void DoDamageDelayed(float amount, float reach, glm::vec3 position, float delay, engine::SceneObject& spawner);
    void DoDamageDelayed(float amount, float reach, glm::vec3 position, float delay, AiControll& spawner);
    /// The view with no damage.
    void ViewSplashAndDestroy(float delay = 0);

    /// Beyond this share of the radius the damage is multiplied by DamageCutPercent.
    float RadiusCutDamage() const { return radiusToCutDamage; }
    void SetRadiusCutDamage(float share) { radiusToCutDamage = share; }
    float DamageCutPercent() const { return damageCutPercent; }
    bool NeedVibro() const { return vibro; }
    /// What caused the blast; empty unless that was set.
    const std::string& DamageSourceName() const { return damageSourceName; }

private:
    void Arm(float amount, float reach, glm::vec3 position);
    void ViewSplash() const;
    void HitUnits();
    void HitWounded();

    float radius = 0;
    float radiusToCutDamage = 0.8f;
    float damageCutPercent = 0.01f;
    std::string damageSourceName;
    bool vibro = true;
    float scale = 1;
};

}  // namespace arkon
