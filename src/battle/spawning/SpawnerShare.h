#pragma once

#include "engine/math/Math.h"

namespace arkon {

/// How many of a level's enemies come in waves, or in groups, and in how many of those.
struct SpawnerShare {
    float percentOfUnits = 0;      ///< A share of all the level's enemies.
    int minimumUnits = 0;          ///< It takes more units than this to make any.
    int minimumLevel = 0;          ///< The first absolute level that has any.
    float percentSpawners = 0.5f;  ///< Spawners for every `minimumUnits` units.

    /// 0 when the level has none of these spawners.
    int UnitsAt(int absoluteLevel, int enemies) const {
        const int units = engine::toInt(percentOfUnits * static_cast<float>(enemies));
        return absoluteLevel >= minimumLevel && units > minimumUnits ? units : 0;
    }

    int SpawnersFor(int units) const {
        return engine::toInt(percentSpawners * static_cast<float>(engine::divide(units, minimumUnits)));
    }
};

}  // namespace arkon
