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

/// `test` comes before the life, which is a search of its own.
template <class Test>
SceneTag::Objects objectsThatAre(const std::vector<Entry>& list, bool startedOnly, Test test) {
    SceneTag::Objects objects;
    for (const Entry& entry : list) {
        const engine::Component* part = entry.part.get();
        if (part && test(part->object()) && !(startedOnly && isYetToStart(entry))) objects.emplace_back(part->object());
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
    return objectsThatAre(aiControllers, true, [](const engine::SceneObject& unit) { return unit.activeInScene(); });
}

SceneTag::Objects SceneTag::FindActiveAiControllerNear(glm::vec3 centre, float radius) {
    return objectsThatAre(aiControllers, true, [&](const engine::SceneObject& unit) {
        return unit.activeInScene() && glm::distance(unit.position(), centre) < radius;
    });
}

SceneTag::Objects SceneTag::FindActiveWounded() {
    return objectsThatAre(wounded, false, [](const engine::SceneObject& body) { return body.active(); });
}

}  // namespace arkon
