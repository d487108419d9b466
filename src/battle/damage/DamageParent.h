#pragma once

#include <string>
#include <vector>

#include "battle/damage/DamageInterfaces.h"
#include "core/audio/AudioSourceRK.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

class Special;

/// The base of every object that exists to deal damage: weapons, blasts, shots and bombs.
class DamageParent : public engine::Component, public setSettingsInterFace, public virtual IDamage {
public:
    std::string weaponName;  ///< Its balance section.
    float damage = 0;
    glm::vec3 target{0};                ///< The last point that it was aimed or sent at.
    std::vector<AudioClip> audioClips;  ///< Each kind gives the slots its own meanings.

    std::string SettingsName() const override { return weaponName; }
    void setSettings(const std::string& /*name*/) override {}
    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }

    virtual void DoDamage() {}
    virtual void ShootToTarget(glm::vec3 /*point*/) {}

    void onCreate() override { AwakeMethod(); }

protected:
    virtual void AwakeMethod() {}

    engine::Ref<AudioSourceRK> audioSource;  ///< A sound that it holds, usually a loop.
};

/// The base of the specials' damage objects.
class SpecialDamageParent : public DamageParent {
public:
    engine::Ref<Special> special;  ///< The one that it came from.
};

}  // namespace arkon
