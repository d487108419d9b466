#pragma once

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponArkonParent.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "support/Battle.h"
#include "units/base/AiControll.h"

namespace arkon {

/// An enemy that stands still, never dies by itself, and notes what happens to it.
class Dummy : public AiControll {
public:
    static constexpr float kLife = 10000;

    int channelHits = 0;
    std::vector<float> channelEnds;  ///< The time that each had lasted.
    std::vector<float> splashes;     ///< The damage that each claimed.

    float Lost() const { return kLife - life; }

    void onStart() override {}
    void onUpdate() override {}
    void TakeChannelDamage(IChannelDamageDealer& /*dealer*/) override { ++channelHits; }
    void StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float time) override { channelEnds.push_back(time); }
    void TakeSplashDamage(ISplashDealer& dealer) override { splashes.push_back(dealer.Damage()); }
    void ArkonDieReaction() override { state = States::Idle; }
};

/// A real battle that releases no enemies of its own, with a tower that neither heals nor recharges.
class Range : public harness::Harness {
public:
    explicit Range(harness::Options options = {}) : Harness(harness::game(std::move(options))) {
        harness::startBattle(*this, {.quiet = true});
        tower().energyRegen = tower().lifeRegen = 0;
        tower().energy = tower().maxEnergy = 100;
    }

    static ArkonScript& tower() { return *ArkonScript::instance; }
    static Level& level() { return *Level::instance; }

    /// The live copies of a kind of weapon.
    template <class Weapon = WeaponArkonParent>
    static std::vector<engine::Ref<Weapon>> shots() {
        return engine::sceneRoot().getAllInTree<Weapon>();
    }

    Dummy& dummy(glm::vec3 place, std::string_view tag = tags::kUnit) {
        engine::SceneObject& object = engine::createObject("Dummy");
        object.setPosition(place);
        object.setTag(tag);
        object.setLayer(layers::kUnits);
        engine::addCapsuleCollider(object, 8, 40, {0, 20, 0});
        auto& made = object.add<Dummy>();
        made.life = Dummy::kLife;
        step(2);
        return made;
    }

    static harness::Unit soldier(glm::vec3 place) { return harness::putUnit(harness::kSoldier, {place.x, place.z}); }

    /// The pixel that shows a unit's chest.
    static glm::vec2 on(const AiControll& unit) {
        return harness::screenPointOf(unit.Position() + glm::vec3(0, 20, 0));
    }
};

// Places on the field, in view on every device and too far apart for one bolt.
inline const glm::vec3 kLeft{0, 0, 280};
inline const glm::vec3 kRight{0, 0, -80};
inline const glm::vec3 kNearLeft{-120, 0, 220};
inline const glm::vec3 kNearRight{-120, 0, -20};

}  // namespace arkon
