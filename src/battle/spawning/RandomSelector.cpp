/*
 * Turns the rareness of the allowed kinds into rising thresholds between 0 and 1 and draws a kind
 * by the first threshold above a random number.
 */
#include "battle/spawning/RandomSelector.h"

#include "battle/level/AllEnemies.h"
#include "engine/math/Random.h"
#include "units/base/AiControll.h"

namespace arkon {

void RandomSelector::AddAiControll(AiControll& ai) {
    accessEnemies.push_back({ai});
}

void RandomSelector::CountPercents() {
    if (accessEnemies.size() == 1) {
        // The general formula would divide by zero here, since a lone kind has no others to weigh
        // against.
        accessEnemies.front().currentPercent = 1;
        return;
    }
    // A kind weighs as much as the rareness of all the others.
    float allRareness = 0;
    for (const PercentAi& kind : accessEnemies) allRareness += kind.aiControl->rareness;
    if (allRareness == 0) return;

    const float allWeights = static_cast<float>(accessEnemies.size() - 1) * allRareness;
    float summ = 0;
    for (PercentAi& kind : accessEnemies) {
        // Rareness 1, 2 and 3 add up to 6, so the weights total 12 and the shares are 5/12, 4/12
        // and 3/12. The thresholds become about 0.42, 0.75 and 1, and a draw of 0.6 picks the
        // second kind.
        summ += (allRareness - kind.aiControl->rareness) / allWeights;
        kind.currentPercent = summ;
    }
}

const engine::SceneObject* RandomSelector::ChooseRandom() const {
    const float draw = engine::rulesRandom().realWithEnds();
    for (const PercentAi& kind : accessEnemies) {
        if (draw < kind.currentPercent) return &kind.aiControl->object();
    }
    const auto& registry = AllEnemies::instance->enemies;
    return registry.empty() ? nullptr : registry.front().get();
}

}  // namespace arkon
