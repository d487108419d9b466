/*
 * Swaps in the scenery, tower model and wall for the coming battle, replacing only what has
 * changed. The choice of tower follows the better of two upgrades, and towerModelNumber and
 * builtWall remember what already stands. CreateArkonModel also leaves needArkonSpawnAnimation
 * behind, which SpawnArkonAnimation reads later.
 */
#include <algorithm>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/ArkonModelLoad.h"
#include "battle/world/LightController.h"
#include "battle/world/LocationController.h"
#include "battle/world/WallScript.h"
#include "engine/resources/Resources.h"
#include "progression/skins/SkinMenu.h"
#include "progression/upgrades/Upgrade.h"

// The location, the tower's model and the wall that go with a battle.
namespace arkon {
namespace {

constexpr int kUpgradesPerModel = 5;
constexpr float kWallHeight = -0.3f;  ///< Just into the ground.

int levelOf(const engine::Ref<Upgrade>& upgrade) {
    return upgrade ? upgrade->level : 0;
}

}  // namespace

void Level::LocationGenerate() {
    if (locations.empty()) return;
    // Chosen before UnloadLocations, which spares whatever this points to. Done the other way
    // round, the new location would lose its textures and the old one would keep them.
    location = locations[LocationController::CurrentIndex()];
    UnloadLocations();
    location->get<LocationController>()->SetTexturesToMat();
    for (const auto& scenery : locations) scenery->setActive(scenery == location);
    LightController::SetIntensityWithLocation();
}

void Level::UnloadLocations() {
    for (const auto& scenery : locations) {
        if (scenery != location) scenery->get<LocationController>()->UnloadTextureFromMat();
    }
}

void Level::CreateArkonModel() {
    const int best = std::max(levelOf(arkonMaxLife), levelOf(arkonPower));
    // Every 5 levels bring the next model: life 12 and power 7 give 12 / 5 + 1 = 3, while level 4
    // still gives 1. Beyond the last model the number stays there.
    const int number = std::clamp(best / kUpgradesPerModel + 1, 1, ArkonModelLoad::kModels);
    needArkonSpawnAnimation = number != towerModelNumber;
    if (needArkonSpawnAnimation) {
        ReplaceTowerModel(number);
    } else {
        arkon->viewArkon->get<ArkonModelLoad>()->CheckSkin(SkinMenu::currentSkin);
    }
    // Also rebuilds when the tower's wall is no longer the one made here.
    if (!builtWall || arkon->wall != builtWall) ReplaceWall();
    // Runs last, when the replaced model and wall no longer hold on to their resources.
    engine::resources().unloadUnused();
}

void Level::ReplaceTowerModel(int number) {
    if (arkon->viewArkon) arkon->viewArkon->destroy();
    const auto original = ArkonModelLoad::TowerTemplate(number);
    engine::SceneObject& view = engine::instantiate(*original);
    ArkonModelLoad& model = *view.get<ArkonModelLoad>();
    model.Scale();
    view.setPosition(arkon->object().position());
    view.setParent(arkon->object());
    model.LoadTexture();

    arkon->viewArkon = view;
    // These two belong to the model, so they must change with it or the tower would keep pointing
    // into the destroyed one.
    arkon->lightningSource = model.lightningSource;
    arkon->ArkonGlowEffect = model.glowEffect;
    towerModelNumber = number;
}

void Level::ReplaceWall() {
    if (arkon->wall) arkon->wall->destroy();
    const glm::vec3 tower = arkon->object().position();
    builtWall = engine::instantiate(*engine::templates().load("Wall/PreFabs/WallLevel1"),
                                    {.position = glm::vec3(tower.x, kWallHeight, tower.z)});
    builtWall->get<WallScript>()->Scale();
    arkon->wall = builtWall;
}

}  // namespace arkon
