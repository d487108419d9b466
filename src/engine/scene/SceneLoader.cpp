/*
 * Builds the next scene under a dormant root, one builder per advance, and hands it to
 * Scene::replace in a later call, once activation is allowed.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

}  // namespace

void SceneLoader::load(int sceneIndex) {
    if (sceneIndex < 0 || std::cmp_greater_equal(sceneIndex, recipes.size())) {
        logError("There is no scene {}", sceneIndex);
        return;
    }
    pending = Scene::makeRoot();
    loading = sceneIndex;
    buildersRun = 0;
    allowed = true;
}

// Stops early if a builder forbids activation or starts loading another scene.
void SceneLoader::loadNow(int sceneIndex) {
    load(sceneIndex);
    while (pending && allowed && loading == sceneIndex) advance();
}

float SceneLoader::progress() const {
    if (!pending) return 1;
    const std::size_t total = recipes[loading].size();
    // With 1 of 3 builders run this is 0.3.
    return total == 0 ? kProgressWhenBuilt : kProgressWhenBuilt * buildersRun / total;
}

void SceneLoader::advance() {
    if (!pending) return;
    if (buildersRun < recipes[loading].size()) {
        // Counted before the call, so a builder that throws isn't run again.
        guarded([this] { recipes[loading][buildersRun++](*pending); });
    } else if (allowed) {
        active = loading;
        // The move empties pending before any callback runs, so a callback can start another load.
        scene().replace(std::move(pending));
    }
}

}  // namespace engine
