#pragma once

#include "core/audio/AudioSourceRK.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Shows the player's money on the label beside it.
class MoneyLabel : public engine::Component {
public:
    AudioClip moneyCalcClip;

    /// Shows the profile's money.
    void Refresh();
    /// A count that runs ends at its next step, and writes nothing more.
    void EndCount() { currentAnimScore = finishAnimScore; }
    /// Counts up in about a second, on the hub. A count that runs goes on beside it, on the same counters.
    void CountUp(float fromMoney, float toMoney);

private:
    engine::Routine MoneyAnimationRoutine();
    void Show(int money) const;

    int currentAnimScore = 0;
    int finishAnimScore = 0;
    int scoreAnimationIncreaseRate = 700;  ///< Per second.
};

}  // namespace arkon
