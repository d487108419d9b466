#include "content/level/BattleLevel.h"

#include "battle/level/AllEnemies.h"
#include "battle/level/FreezeLoop.h"
#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "content/CoreServices.h"
#include "content/level/Enemies.h"
#include "content/world/Battlefield.h"
#include "core/Layers.h"
#include "engine/canvas/text/Font.h"
#include "engine/resources/Resources.h"

namespace arkon::content {
namespace {

/// By absolute level: 1 to 20 are the normal difficulty, 21 to 40 the advanced and 41 to 60 the hard.
/// A tablet's field is deeper and takes more fingers, so it gets a few more enemies, a little faster.
void setCurves(Level& level) {
    level.vandalsCount = {{1, 15}, {5, 28}, {10, 44}, {20, 72}, {40, 112}, {60, 150}};
    level.spawnFreqCurveIphone = {{1, 2.6f}, {10, 2.1f}, {20, 1.7f}, {60, 1.1f}};
    level.minFreqCurveIphone = {{1, 1.1f}, {10, 0.8f}, {20, 0.65f}, {60, 0.4f}};

    level.vandalsCountPad = {{1, 16}, {5, 30}, {10, 48}, {20, 80}, {40, 124}, {60, 165}};
    level.spawnFreqCurve = {{1, 2.5f}, {10, 2}, {20, 1.6f}, {60, 1}};
    level.minFreqCurve = {{1, 1}, {10, 0.75f}, {20, 0.6f}, {60, 0.35f}};
}

}  // namespace

void buildLevel(engine::SceneObject& root) {
    root.addChild("Enemies").add<AllEnemies>();
    declareEnemies(root);

    engine::SceneObject& object = root.addChild("Level");
    auto& level = object.add<Level>();
    level.freezeLoop = object.add<FreezeLoop>();
    level.arkon = root.getInTree<ArkonScript>();
    level.loadingCanvas = root.child("LoadingCanvas");
    level.borderMask = engine::maskOf(layers::kGround);
    level.locations = locationsIn(root);
    level.location = level.locations.front();
    level.changeLocationAfter = 3;
    level.fontEnglish = level.fontRussian = engine::load<engine::Font>(engine::Font::kBold);
    level.fontSizeEnglish = level.fontSizeRussian = 24;
    level.fontSizeWideScreenEnglish = level.fontSizeWideScreenRussian = 30;
    setCurves(level);
    configure(root, level);
}

}  // namespace arkon::content
