#pragma once

#include "progression/achievements/AchievmentMain.h"

namespace arkon {

/// The three achievements that an upgrade earns at levels 5, 10 and 15.
struct Medals {
    AchievmentMain::AchievementID bronze;
    AchievmentMain::AchievementID silver;
    AchievmentMain::AchievementID gold;

    void ReportLevel(int level) const {
        if (level == 5) AchievmentMain::SendEvent(bronze, 1);
        if (level == 10) AchievmentMain::SendEvent(silver, 1);
        if (level == 15) AchievmentMain::SendEvent(gold, 1);
    }
};

}  // namespace arkon
