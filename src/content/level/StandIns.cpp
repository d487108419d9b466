/*
 * Puts four progression components on one object under the root and sets just the energy cost of
 * playing, leaving the rest at their defaults.
 */
#include "content/level/StandIns.h"

#include "progression/achievements/AchievmentMain.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"

namespace arkon::content {

void buildStandIns(engine::SceneObject& root) {
    engine::SceneObject& host = root.addChild("StandIns");
    host.add<StatsLogic>();
    host.add<ScoreMenuRK>();
    host.add<AchievmentMain>();
    host.add<UranusEnergy>().playingCost = 10;
}

}  // namespace arkon::content
