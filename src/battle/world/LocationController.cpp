#include "battle/world/LocationController.h"

#include "battle/level/Level.h"

namespace arkon {

int LocationController::CurrentIndex() {
    const Level& level = *Level::instance;
    const int changes = engine::divide(level.levelNumber, level.changeLocationAfter);
    return std::max(0, engine::remainder(changes, static_cast<int>(level.locations.size())));
}

}  // namespace arkon
