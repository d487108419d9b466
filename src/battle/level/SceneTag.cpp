#include "battle/level/SceneTag.h"

#include <algorithm>

#include "battle/damage/ILife.h"
#include "core/Tags.h"

namespace arkon {
namespace {

using Entry = engine::Ref<engine::Component>;

void removeFirst(std::vector<Entry>& list, const Entry& entry) {
    const auto found = std::ranges::find(list, entry);
    if (found != list.end()) list.erase(found);
}

SceneTag::Objects objectsThatAre(bool (engine::SceneObject::*test)() const, const std::vector<Entry>& list) {
    SceneTag::Objects objects;
    for (const Entry& entry : list) {
        if (entry && (entry->object().*test)()) objects.emplace_back(entry->object());
    }
    return objects;
}

/// A unit gets its life when it starts, later in the frame of its release. Until then any scratch would kill it.
bool isYetToStart(const engine::Ref<engine::SceneObject>& unit) {
    const auto body = unit->get<ILife>();
    return body && body->IsLive() && body->Life() == 0;
}

}  // namespace

void SceneTag::AddAi(engine::Component& ai) {
    if (ai.object().tag() == tags::kUnit) aiControllers->emplace_back(ai);
}

void SceneTag::AddWounded(engine::Component& body) {
    if (body.object().tag() == tags::kWounded) wounded->emplace_back(body);
}

void SceneTag::RemoveAi(engine::Component& ai) {
    removeFirst(aiControllers, ai);
}

void SceneTag::RemoveWounded(engine::Component& body) {
    removeFirst(wounded, body);
}

void SceneTag::ClearAll() {
    aiControllers->clear();
    wounded->clear();
}

SceneTag::Objects SceneTag::FindActiveAiController() {
    Objects units = objectsThatAre(&engine::SceneObject::activeInScene, aiControllers);
    std::erase_if(units, isYetToStart);
    return units;
}

SceneTag::Objects SceneTag::FindActiveWounded() {
    return objectsThatAre(&engine::SceneObject::active, wounded);
}

}  // namespace arkon
