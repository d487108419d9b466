#pragma once

#include "autoplay/Session.h"

// Spending money. Both begin on the hub, and may leave another screen open.
namespace autoplay {

/// Repairs and refuels the tower, as far as the money goes.
void restoreTower(Session& session);
/// Buys the best bargain until nothing can be afforded.
void buyUpgrades(Session& session);

}  // namespace autoplay
