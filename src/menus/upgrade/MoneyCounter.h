#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Shows the player's money in the label on its object, and counts it down after a purchase.
class MoneyCounter : public engine::Component {
public:
    /// Ignored during a count, which ends on the right amount by itself.
    void Show(float money);
    /// Takes about a second, whatever the difference. It replaces a count that is running.
    void StartTotalMoneyAnimation(float fromMoney, float toMoney);

    void onDisable() override { counting = false; }

private:
    engine::Routine Count(int from, int to);
    void Write(int money) const;

    bool counting = false;
};

}  // namespace arkon
