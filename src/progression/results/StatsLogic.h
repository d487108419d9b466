#pragma once

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "core/settings/XMLTest.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/SpecialsLogic.h"

namespace arkon {

/// Settles a finished battle, and carries the player's progress from one to the next.
class StatsLogic : public engine::Component {
public:
    enum class Result { LOSE, WIN };
    enum class LevelType { Normal, BossFight };

    static constexpr int spawnTimes = 0;
    static inline engine::Ref<StatsLogic> instance;

    void onCreate() override { instance = this; }

    Result levelProgress = Result::LOSE;

    static int LevelsCount() { return XMLTest::GetInt("difficulty", "CountOfLevels"); }
    static LevelType GetLevelType() { return LevelType::Normal; }
    void LoadStatsMenu(Result result) { levelProgress = result; }
    static void SetSettingsForLevel(int level) { Level::instance->levelNumber = level; }
    void RestoreProgressLevel() {
        SpecialsLogic::HotsLoad();
        UpgradeLogic::instance->CallAll();
        ArkonScript::instance->Reset();
    }
};

}  // namespace arkon
