#pragma once

#include "battle/weapons/WeaponLightning.h"
#include "engine/Resettable.h"

namespace arkon {

class AiControll;

/// A bolt that pays what it drains into a shared pool, and throws a chain whenever that is full. Each link of a chain
/// is a copy of the one before it, strikes once, and throws the next as it ends.
class WeaponChainLightning : public WeaponLightning {
public:
    /// The slots of `audioClips` that differ from the plain bolt's.
    enum ChainClip { Release = 4, Link, ChainStrike = 7 };

    static inline engine::Resettable<float> needEnergyToSpawn{10};
    static inline engine::Resettable<float> energySpawn{0};    ///< The pool. Only a thrown chain empties it.
    static inline engine::Resettable<float> boltDamageAdd{0};  ///< The share that each link adds to the damage.

    int bolts = 3;  ///< Links still to come.
    float range = 800;
    engine::Ref<engine::Template> boltHitEffectPrefab;

    /// A link, and not the player's own bolt.
    bool IsBolt() const { return isBolt; }

    void setSettings(const std::string& name) override;
    void AddToTouchTracker() override;
    void DoDamage() override;

    void onStart() override;
    void onDestroy() override;

private:
    void Updating() override;
    void OnHit(engine::SceneObject& hit) override;

    /// False when the chain is used up or has nobody to jump to.
    bool SpawnBolt();
    engine::Ref<AiControll> NextVictim() const;
    void StrikeAsLink(AiControll& victim);
    void SelfDestroy();

    bool isBolt = false;
};

}  // namespace arkon
