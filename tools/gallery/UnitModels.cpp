// The enemies' models side by side, at the size the player sees them.

#include <fmt/format.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "gallery/Backdrop.h"
#include "gallery/Still.h"

namespace gallery {
namespace {

using namespace engine;

// One model and the clip it plays. A row that gives only the name gets "run" and stands on the
// ground. Clip names are spelt as each model has them, capitals included.
struct Exhibit {
    const char* model;
    const char* clip = "run";
    float height = 0;
};

constexpr int kColumns = 6;
constexpr std::array<Exhibit, 18> kExhibits{{
    {"Paratrooper", "parashut"},
    {"Helicopter", "run", 45},
    {"RocketCart", "Run"},
    {"Tank", "Run"},
    {"Drone", "Run", 45},
    {"Rocketman", "run", 45},
    {"Cyborg"},
    {"Leader"},
    {"Swordsman"},
    {"Missiler"},
    {"Gunner"},
    {"Kamikaze"},
    {"Grenadier"},
    {"Flamer"},
    {"BarrelCarrier"},
    {"Rescuer"},
    {"Brawler"},
    {"Soldier"},
}};

void showLineUp(harness::Harness& /*play*/) {
    addBackdrop(200);
    int place = 0;
    for (const Exhibit& exhibit : kExhibits) {
        const int row = place / kColumns;
        SceneObject& unit = createObject(exhibit.model);
        // The 18 exhibits fill three rows at x = 110, -50 and -210, and the six columns run from z
        // = 280 to z = -280. `place` moves on here, after `row` was worked out from its old value.
        unit.setPosition({110 - 160.0f * row, 0, (2.5f - place++ % kColumns) * 112});
        // Only the middle row is turned around: the last one gets 360 degrees, which is no turn at
        // all.
        unit.setRotation(fromEuler({0, 180.0f * row, 0}));
        // Hangs on the unit and not on the stand, so a flyer's shadow stays near the ground while
        // its model is lifted by 45.
        unit.addChild("Shadow", {0, 0.5f, 0}).add<BlobShadow>().size = {40, 40};
        SceneObject& stand = unit.addChild("Stand", {0, exhibit.height, 0});
        addModel(stand, fmt::format("Models/Units/{}", exhibit.model)).get<ClipPlayer>()->play(exhibit.clip);
    }
}

const Topic kTopic{{"unit-models", showLineUp}};

}  // namespace
}  // namespace gallery
