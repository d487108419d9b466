// The locations, and the tower at every level and in every skin.

#include "battle/world/ArkonModelLoad.h"
#include "battle/world/LightController.h"
#include "content/world/Battlefield.h"
#include "content/world/Fortress.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "gallery/Still.h"
#include "progression/skins/SkinMenu.h"

namespace {

using namespace arkon;
using namespace engine;
using content::kTowerPlace;
using harness::Harness;

// The values index the list that content::locationsIn returns, so their order has to match that
// list's order.
enum Location { kValley, kBadland, kSnowfield };

void showLocation(Location shown) {
    SceneObject& world = createObject("World");
    // The world is inactive while it is built and cut down to one location, so the unwanted
    // locations are already off when it is switched on.
    world.setActive(false);
    content::buildBattlefield(world);
    const auto locations = content::locationsIn(world);
    for (const auto& location : locations) location->setActive(location == locations[shown]);
    world.setActive(true);
    if (shown == kBadland) LightController::SetIntensity(LightController::lowIntensity);
}

// The skin travels through a static that is set before the tower is made and textured, and it
// stays set after the call, so each caller has to name the skin it wants.
SceneObject& addTower(int level, SkinNames skin, glm::vec3 place) {
    SkinMenu::currentSkin = skin;
    SceneObject& tower = instantiate(*content::towerModel(level), {.position = place});
    tower.setLocalScale(content::fieldScale());
    tower.get<ArkonModelLoad>()->LoadTexture();
    return tower;
}

/// Soldiers stand about for scale.
auto field(Location location, int towerLevel) {
    // Captures by value because the lambda runs long after field() has returned and its parameters
    // are gone.
    return [=](Harness& h) {
        showLocation(location);
        // Replaces the scale addTower has just set, so fieldScale() has to be part of the product
        // again.
        addTower(towerLevel, SkinNames::defaultSkin, kTowerPlace)
            .setLocalScale(content::kTowerScale * content::fieldScale());
        instantiate(*content::wall(), {.position = kTowerPlace});
        for (const glm::vec3& place :
             {glm::vec3(215, 0, 330), {40, 0, 260}, {-190, 0, 350}, {120, 0, -90}, {-90, 0, -170}}) {
            SceneObject& soldier = addModel(createObject("Soldier"), "Models/Units/Soldier");
            soldier.setPosition(place);
            soldier.lookAt(kTowerPlace);
        }
        h.run(1);
    };
}

/// As far out as the opening zoom starts.
auto fromAfar(Location location) {
    return [=](Harness& h) {
        // The whole field scene runs first, then the view is widened by a quarter of whatever size
        // it left: 100 would become 125.
        field(location, 3)(h);
        Camera::main()->orthographicSize *= 1.25f;
    };
}

void levels(Harness& h) {
    showLocation(kValley);
    for (int level = 1; level <= content::kTowerLevels; ++level) {
        // Odd levels stand at x -130 and even ones at 40, in rows 77 apart: level 1 is at z +308,
        // level 5 at 0 and level 9 at -308.
        const glm::vec3 offset(level % 2 == 0 ? 40 : -130, 0, 77 * (5 - level));
        addTower(level, SkinNames::defaultSkin, kTowerPlace + offset);
    }
    h.run(1);
}

void skins(Harness& h) {
    showLocation(kSnowfield);
    for (int skin = 0; skin < 5; ++skin) {
        // Each skin gets a different level: skins 0 to 4 show levels 1, 3, 5, 7 and 9, at z 180,
        // 90, 0, -90 and -180.
        addTower(2 * skin + 1, static_cast<SkinNames>(skin), kTowerPlace + glm::vec3(-40, 0, 90 * (2 - skin)));
    }
    Camera::main()->orthographicSize = 130;
    h.run(1);
}

void wreck(Harness& h) {
    showLocation(kValley);
    instantiate(*content::wall(), {.position = kTowerPlace});
    SceneObject& site = createObject("Site");
    site.setPosition(kTowerPlace);
    content::addTowerWreck(site).setActive(true);
    Camera::main()->orthographicSize = 130;
    h.run(2);
}

const gallery::Topic kTopic{
    {"world-valley", field(kValley, 1), gallery::On::Both},
    {"world-badland", field(kBadland, 5), gallery::On::Both},
    {"world-snowfield", field(kSnowfield, 9), gallery::On::Both},
    {"world-afar-valley", fromAfar(kValley)},
    {"world-afar-badland", fromAfar(kBadland)},
    {"world-afar-snowfield", fromAfar(kSnowfield)},
    {"world-tower-levels", levels},
    {"world-tower-skins", skins},
    {"world-wreck", wreck},
};

}  // namespace
