#pragma once

#include <any>
#include <memory>
#include <vector>

#include "battle/damage/DamageInterfaces.h"
#include "core/audio/AudioSourceRK.h"
#include "core/settings/setSettingsInterFace.h"
#include "units/base/LifeParent.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace arkon {

class BuffArkon;
class WeaponArkonParent;

/// The player's tower. It is enabled only while the player may fight, and switches touch firing and the camera's
/// follow on and off with itself.
class ArkonScript : public LifeParent, public IDamageTaker, public IChannelDamageTaker, public setSettingsInterFace {
public:
    /// The slots of `clips`.
    enum Clip { CriticalAlarm, LowAlarm, PowerOn = 3, Overload, FirstBlast, LastBlast = 7, Burning, Crackle, BigBlast };
    /// The slots of `explosions`.
    enum Blast { Small, Big, Aftermath };

    static inline engine::Ref<ArkonScript> instance;

    // The look. The level replaces the first four along with the model.
    engine::Ref<engine::SceneObject> viewArkon;
    engine::Ref<engine::SceneObject> lightningSource;  ///< Where weapons start.
    engine::Ref<engine::Renderer> ArkonGlowEffect;
    engine::Ref<engine::SceneObject> wall;
    engine::Ref<engine::SceneObject> arkonDestroyedView;
    /// The model's emitters, as of the last time that the tower was enabled. Any may be missing.
    engine::Ref<engine::ParticleSystem> sourcePS, lightningPS, glowPS, lightControlPS;

    engine::Ref<WeaponArkonParent> lightningPreFab;  ///< The template that a touch fires.
    int lightningsCount = 0;                         ///< Live bolts, which share one bolt's damage and drain.
    bool specialWeaponActive = false;                ///< A special has taken over the glow; one finger fires.

    float energy = 100;
    float maxEnergy = 0;
    float energyRegen = 5;  ///< Per second, while no bolt is alive.
    float lifeRegen = 2;    ///< Per second.

    // This battle's statistics
    bool wasHitted = false;
    int usedSpecials = 0;

    std::vector<engine::Ref<BuffArkon>> listBuffs;

    // The death sequence
    std::vector<AudioClip> clips;
    std::vector<engine::Ref<engine::Template>> explosions;
    int debrisCount = 0;
    int simpleExplosions = 4;
    float explosionDelaySimple = 0.2f;  ///< Seconds between the small blasts.
    float explosionBigDelay = 0.8f;     ///< Seconds from the end of those to the big one.
    float rangeExplosion = 50;

    void onCreate() override { instance = this; }
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onApplicationQuit() override { shutDown = true; }

    std::string SettingsName() const override { return "arkon"; }
    void setSettings(const std::string& name) override;

    /// Ignored under the shield and after the victory.
    void SetLife(float value) override;
    void TakeDamage(IDamageDealer& /*dealer*/) override { TakeHit(); }
    void TakeChannelDamage(IChannelDamageDealer& /*dealer*/) override { TakeHit(); }
    void StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float /*channelTime*/) override {}
    /// The first true answer of a battle starts the death sequence.
    bool CheckDeath() override;
    bool IsDead() const { return dead; }

    /// The power-on effect at the start of a battle.
    void TurnOnArkon();
    /// Takes life and energy from the profile.
    void Reset();
    /// Starts a new game: the balance's life and energy, which are also written to the profile.
    void New();

    /// Gives the model's core this material, if there is a model.
    void SetGlow(std::shared_ptr<engine::Material> material) const;
    /// The z of the wall's line at `x`; the tower's own beyond the wall's ends.
    static float GetZWallForAxeX(float x);

    /// The application is quitting.
    bool ShutDown() const { return shutDown; }
    // The sizes, on this class of device, of the model, of the wall's turrets and of its posts.
    float Scale() const { return scale.OnThisDevice(); }
    float ScaleTower() const { return scaleTower.OnThisDevice(); }
    float ScaleStolb() const { return scaleStolb.OnThisDevice(); }

    void ClearRound();
    void ClearAchievementsCounters();
    void ClearBuffs();
    void BuffSendMessage(const std::any& message) const;
    /// The big blast of the death sequence.
    void Explosion();

private:
    enum class Alarm { Normal, Low, Critical };

    struct DeviceScale {
        float iPad = 1;
        float iPhone = 1;

        static DeviceScale Read(std::string_view section);
        float OnThisDevice() const;
    };

    static constexpr float timeOn = 3;  ///< Seconds that the power-on lasts.

    void FindEmitters();
    void ShowIdle(bool withEmitters) const;
    void ShowFiring() const;
    void UpdateEnergyAlarm();
    void UpdateLifeAlarm();
    void ShowBars() const;
    void TakeHit();
    void Play(int clip) const;

    // ArkonDeath.cpp
    void Wait4FiveSec();
    void SmallExplosion() const;
    void ThrowDebris() const;
    static void ShowLose();

    Alarm energyAlarm = Alarm::Normal;
    Alarm lifeAlarm = Alarm::Normal;
    DeviceScale scale, scaleTower, scaleStolb;
    bool turnArkonOn = false;
    bool dead = false;
    bool shutDown = false;
};

}  // namespace arkon
