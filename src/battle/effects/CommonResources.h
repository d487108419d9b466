#pragma once

#include <memory>
#include <vector>

#include "core/audio/AudioSourceRK.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Material;
class ParticleSystem;
class Texture;
struct Sprite;
}  // namespace engine

namespace arkon {

class SmokeVandal;
class SplashDamage;
class UnitVandalHelper;
class WeaponLightning;

/// The slots of the shared sound table.
enum class EffectSound {
    FirstSplat = 0,
    LastSplat = 2,
    ButtonDown = 4,
    ButtonUp = 5,
    RagDollDeath = 6,
    Fireworks = 7,  ///< Also the cyborg's fall.
    FlyAway = 8,
    InfantryFall = 9,
    VictorySparkle = 10,
    IntroSweep = 11,
    IntroSlam = 12,
    TowerLost = 13,
    Banner = 14,  ///< Victory and defeat.
    Tutorial = 15,
};

/// The templates, sounds and pictures that many parts of the game share.
class CommonResources : public engine::Component, public setSettingsInterFace {
public:
    static inline engine::Ref<CommonResources> instance;

    // Templates
    std::vector<engine::Ref<SplashDamage>> splashes;  ///< In the order of their getters.
    engine::Ref<SplashDamage> splashSphereLightning;
    engine::Ref<SplashDamage> splashBigRocketWeapon;
    engine::Ref<WeaponLightning> lightning;
    engine::Ref<engine::Template> fire;
    engine::Ref<engine::Template> verticalRaspil;  ///< A soldier cut from head to foot.
    engine::Ref<engine::Template> legs;
    engine::Ref<engine::Template> body;     ///< The crawling torso.
    engine::Ref<engine::Template> disolve;  ///< A soldier melting in the toxic pool.
    engine::Ref<engine::Template> ice;
    engine::Ref<SmokeVandal> smokeVandal;
    engine::Ref<UnitVandalHelper> unitVandalHelper;

    // Effects that wait in the scene
    engine::Ref<engine::ParticleSystem> snowPS;
    engine::Ref<engine::SceneObject> earhtQuakeStoneFall;

    std::shared_ptr<engine::Material> iceMaterial;  ///< The coat of a frozen unit.
    float DoDamageDelay = 0;                        ///< Seconds from a machine's explosion to its blast.
    /// What units steer round. Empty: the wall and the tower are what they walk to, and no other scenery stands on
    /// the field. With "Physics" 1, or any value that starts with 1, it takes the rag dolls' layer.
    engine::LayerMask vandalLayerCheck = 0;
    engine::LayerMask pillboxWorkers = 0;
    std::vector<AudioClip> effectsAudioClips;  ///< By EffectSound.

    void onCreate() override { instance = this; }

    std::string SettingsName() const override { return "CommonResources"; }
    void setSettings(const std::string& name) override;

    static AudioClip Clip(EffectSound sound);
    static void Play(EffectSound sound, float volume = 1);

    const SplashDamage& GetBarrelSplash() const { return *splashes.at(0); }
    const SplashDamage& GetGrenadeSplash() const { return *splashes.at(1); }
    const SplashDamage& GetFlamerSplash() const { return *splashes.at(2); }
    const SplashDamage& GetKamikazeSplash() const { return *splashes.at(3); }
    const SplashDamage& GetMineSplash() const { return *splashes.at(4); }
    const SplashDamage& GetMissileRocketSplash() const { return *splashes.at(5); }
    const SplashDamage& GetTankToySplash() const { return *splashes.at(6); }
    const SplashDamage& GetWaspSplash() const { return *splashes.at(7); }
    const SplashDamage& GetRocketLauncherSplash() const { return *splashes.at(8); }
    const SplashDamage& GetRandomSplash() const;

    // These two are loaded on first use.
    std::shared_ptr<engine::Texture> BlackGUI();
    engine::Sprite MainBackground();
    void LoadResources();
    void LoadMainBackground();

private:
    std::shared_ptr<engine::Texture> blackGUI;
    std::shared_ptr<engine::Texture> mainBackground;
};

}  // namespace arkon
