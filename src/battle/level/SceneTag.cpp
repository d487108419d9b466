/*
 * Registers enemies and crawling torsos in two lists and answers which of them are on the field.
 * The victory test reads the plain lengths, so an entry that isn't removed holds the victory back,
 * even if its object is gone. The searches do skip such entries, and they return new lists, so a
 * caller may kill what it finds while walking the result.
 */
#include "battle/level/SceneTag.h"

#include <algorithm>

#include "core/Tags.h"

namespace arkon {
namespace {

using Entry = SceneTag::Entry;

void removeFirst(std::vector<Entry>& list, const engine::Component& entry) {
    // Matches by id and removes one entry, keeping the order of the rest. An entry that isn't
    // there is ignored, so an object refused for its tag can still be removed.
    const auto found = std::ranges::find(list, entry.id(), &Entry::id);
    if (found != list.end()) list.erase(found);
}

/// With `startedOnly`, a unit counts once it starts, later in the frame of its release: only then does it get its life,
/// and until then any scratch would kill it.
template <class Test>
SceneTag::Objects objectsThatAre(const std::vector<Entry>& list, bool startedOnly, Test test) {
    SceneTag::Objects objects;
    for (const Entry& entry : list) {
        const engine::Component* part = entry.get();
        if (part && (part->hasStarted() || !startedOnly) && test(part->object())) objects.emplace_back(part->object());
    }
    return objects;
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
    return objectsThatAre(aiControllers, true, [](const engine::SceneObject& unit) { return unit.activeInScene(); });
}

SceneTag::Objects SceneTag::FindActiveAiControllerNear(glm::vec3 centre, float radius) {
    return objectsThatAre(aiControllers, true, [&](const engine::SceneObject& unit) {
        // The comparison is strict: a unit exactly at the radius is left out.
        return unit.activeInScene() && glm::distance(unit.position(), centre) < radius;
    });
}

SceneTag::Objects SceneTag::FindActiveWounded() {
    return objectsThatAre(wounded, false, [](const engine::SceneObject& body) { return body.active(); });
}

}  // namespace arkon
