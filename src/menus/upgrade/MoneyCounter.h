#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Shows the player's money in the label on its object, and counts it down after a purchase.
class MoneyCounter : public engine::Component {
public:
    void Show(float money);
    /// Takes about a second, whatever the difference. A count that is running goes on, on the same counters, so
    /// the two together run down twice as fast; the first to reach the end stops them all.
    void StartTotalMoneyAnimation(float fromMoney, float toMoney);

private:
    engine::Routine Count();
    void Write(int money) const;

    int currentAnimScore = 0;
    int finishAnimScore = 0;
    int scoreAnimationIncreaseRate = 100;  ///< Per second.
};

}  // namespace arkon
