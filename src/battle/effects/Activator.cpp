/*
 * Keeps ready-made effects in named pools and hands them out in rotation. The settings supply the
 * scales and build the dictionary; after that CreateObject finds a pool by its key, and the pool
 * wakes its next member. Until the settings have been read the dictionary is empty, and each
 * request ends in the error.
 */
#include "battle/effects/Activator.h"

#include "core/device/TextureSelector.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"

namespace arkon {

ActivatorParent::ActivatorParent(const Members& members, std::optional<float> scale) {
    for (const auto& member : members) {
        if (scale) member->setLocalScale(*scale);
        // Only members that are IActivable join the pool, which is why CreateItem can use the
        // interface unchecked. Others are reported in an unscaled pool and passed over silently in
        // a scaled one, though they have been resized by then.
        if (const auto item = member->get<IActivable>()) {
            item->DeActivate();
            items.push_back(member);
        } else if (!scale) {
            engine::logError("GO {}  is not IActivable", member->name());
        }
    }
}

engine::Ref<engine::SceneObject> ActivatorParent::CreateItem(glm::vec3 position) {
    if (items.empty()) return {};
    const auto member = items[last];
    // With three members the turns run 0, 1, 2, 0, so a burst still showing is restarted once the
    // pool has gone round.
    last = (last + 1) % items.size();
    member->get<IActivable>()->Activate(position);
    return member;
}

void Activator::setSettings(const std::string& name) {
    const std::string device = TextureSelector::IsPhone() ? "iPhone" : "iPad";
    scaleVandal = XMLTest::GetFloat(name, "scaleVandal" + device);
    scaleArkon = XMLTest::GetFloat(name, "scaleArkon" + device);
    scaleTankToy = XMLTest::GetFloat(name, "scaleTankToy" + device);
    // Comes last because the pools take their scales as they are built.
    ResetDictionary();
}

void Activator::ResetDictionary() {
    // New pools start again from their first member. The cyborg and helicopter parts share the toy
    // tank's scale.
    dictionary = {
        {"blood", ActivatorParent(bloods)},
        {"bloodBlue", ActivatorParent(bloodsBlue)},
        {"vandal", ActivatorParent(vandalsParticles, scaleVandal)},
        {"iceExplosion", ActivatorParent(iceExplosions)},
        {"arkon", ActivatorParent(arkonParticles, scaleArkon)},
        {"tankToy", ActivatorParent(toyParticles, scaleTankToy)},
        {"cyborg", ActivatorParent(cyborgParticles, scaleTankToy)},
        {"heli", ActivatorParent(heliParticles, scaleTankToy)},
    };
}

engine::Ref<engine::SceneObject> Activator::CreateObject(std::string_view key, glm::vec3 position) {
    auto& pools = instance->dictionary;
    const auto pool = pools.find(key);
    if (pool != pools.end()) return pool->second.CreateItem(position);
    engine::logError("There is no effect pool \"{}\"", key);
    return {};
}

}  // namespace arkon
