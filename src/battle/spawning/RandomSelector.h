#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace arkon {

class AiControll;

/// Draws the kind of an enemy from those that a level allows. The higher a kind's rareness, the less often it comes.
class RandomSelector {
public:
    void Clear() { accessEnemies.clear(); }
    void AddAiControll(AiControll& ai);
    /// Call after the last kind is added.
    void CountPercents();

    /// A unit's template; the plain soldier's when there is nothing to draw from or the draw is 1, and none when that
    /// isn't loaded.
    const engine::SceneObject* ChooseRandom() const;

private:
    struct PercentAi {
        engine::Ref<AiControll> aiControl;
        float currentPercent = 0;  ///< The chance of this kind or an earlier one.
    };

    std::vector<PercentAi> accessEnemies;
};

}  // namespace arkon
