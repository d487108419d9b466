#pragma once

#include "core/audio/AudioSourceRK.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Shows the player's money on the label beside it.
class MoneyLabel : public engine::Component {
public:
    AudioClip moneyCalcClip;

    /// Shows the profile's money, and ends a count.
    void Refresh();
    /// Counts up in about a second.
    void CountUp(float fromMoney, float toMoney);

private:
    engine::Routine MoneyAnimationRoutine(int shown, int target, int perSecond);
    void Show(int money) const;
};

}  // namespace arkon
