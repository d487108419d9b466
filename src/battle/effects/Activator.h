#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/effects/IActivable.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// One pool. Its members are handed out in turn, whether or not they are still showing.
class ActivatorParent {
public:
    using Members = std::vector<engine::Ref<engine::SceneObject>>;

    /// Puts every member to rest, at `scale` if there is one.
    explicit ActivatorParent(const Members& members, std::optional<float> scale = {});

    /// False for an empty pool.
    engine::Ref<engine::SceneObject> CreateItem(glm::vec3 position);

private:
    Members items;
    std::size_t last = 0;
};

/// The pools of blood bursts and flying parts, which are too frequent to be made and destroyed.
class Activator : public engine::Component, public setSettingsInterFace {
public:
    static inline engine::Ref<Activator> instance;

    ActivatorParent::Members bloods;            ///< "blood"
    ActivatorParent::Members bloodsBlue;        ///< "bloodBlue"
    ActivatorParent::Members vandalsParticles;  ///< "vandal"
    ActivatorParent::Members iceExplosions;     ///< "iceExplosion"
    ActivatorParent::Members arkonParticles;    ///< "arkon"
    ActivatorParent::Members toyParticles;      ///< "tankToy"
    ActivatorParent::Members cyborgParticles;   ///< "cyborg"
    ActivatorParent::Members heliParticles;     ///< "heli"

    void onCreate() override { instance = this; }

    std::string SettingsName() const override { return "Activator"; }
    /// Builds the pools anew.
    void setSettings(const std::string& name) override;

    /// Activates the pool's next member at `position`. False, with an error, when there is no such pool.
    static engine::Ref<engine::SceneObject> CreateObject(std::string_view key, glm::vec3 position);
    static void DisableGO(IActivable& item) { item.DeActivate(); }
    /// Puts every member of every pool to rest.
    void ResetDictionary();

private:
    std::map<std::string, ActivatorParent, std::less<>> dictionary;
    float scaleVandal = 1;
    float scaleArkon = 1;
    float scaleTankToy = 1;
};

}  // namespace arkon
