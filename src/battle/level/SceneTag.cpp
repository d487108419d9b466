#include "battle/level/SceneTag.h"

#include <algorithm>

#include "battle/damage/ILife.h"
#include "core/Tags.h"

namespace arkon {
namespace {

using Entry = SceneTag::Entry;

void removeFirst(std::vector<Entry>& list, const engine::Component& entry) {
    const auto found = std::ranges::find(list, entry.id(), [](const Entry& listed) { return listed.part.id(); });
    if (found != list.end()) list.erase(found);
}

/// A unit gets its life when it starts, later in the frame of its release. Until then any scratch would kill it.
bool isYetToStart(const Entry& unit) {
    const ILife* body = unit.life.get();
    return body && body->IsLive() && body->Life() == 0;
}

SceneTag::Objects objectsThatAre(bool (engine::SceneObject::*test)() const, const std::vector<Entry>& list,
                                 bool startedOnly) {
    SceneTag::Objects objects;
    for (const Entry& entry : list) {
        const engine::Component* part = entry.part.get();
        if (part && (part->object().*test)() && !(startedOnly && isYetToStart(entry))) {
            objects.emplace_back(part->object());
        }
    }
    return objects;
}

}  // namespace

void SceneTag::AddAi(engine::Component& ai) {
    if (ai.object().tag() == tags::kUnit) aiControllers->push_back({ai, ai.object().get<ILife>()});
}

void SceneTag::AddWounded(engine::Component& body) {
    if (body.object().tag() == tags::kWounded) wounded->push_back({body, nullptr});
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
    return objectsThatAre(&engine::SceneObject::activeInScene, aiControllers, true);
}

SceneTag::Objects SceneTag::FindActiveWounded() {
    return objectsThatAre(&engine::SceneObject::active, wounded, false);
}

}  // namespace arkon
