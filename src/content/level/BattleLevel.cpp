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
/// A tablet's screen is narrower and shows an enemy later, so it gets slightly fewer, a little more slowly.
/// The first four levels space their enemies out more (3 s apart on average at level 1), so that a new player who is
/// still finding out what to do doesn't meet a crowd at the wall.
void setCurves(Level& level) {
    level.vandalsCount = {{1, 18}, {5, 34}, {10, 58}, {20, 106}, {40, 152}, {60, 200}};
    level.spawnFreqCurveIphone = {{1, 3.4f}, {5, 2.6f}, {10, 2.4f}, {20, 2}, {40, 1.7f}, {60, 1.5f}};
    level.minFreqCurveIphone = {{1, 2.2f}, {5, 1.28f}, {10, 1}, {20, 0.8f}, {60, 0.5f}};

    level.vandalsCountPad = {{1, 18}, {5, 33}, {10, 55}, {20, 100}, {40, 142}, {60, 184}};
    level.spawnFreqCurve = {{1, 3.4f}, {5, 2.7f}, {10, 2.5f}, {20, 2.1f}, {40, 1.8f}, {60, 1.6f}};
    level.minFreqCurve = {{1, 2.2f}, {5, 1.32f}, {10, 1.1f}, {20, 0.9f}, {60, 0.6f}};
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
