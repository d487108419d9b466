#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace arkon {

class Upgrade;

/// The levels that a skin lends to some upgrades while it is worn. They are never saved as levels.
class SkinUpgrade {
public:
    SkinUpgrade() = default;
    SkinUpgrade(std::span<const std::string_view> ids, int levels);

    int LevelsUp() const { return levelsUp; }

    /// The tower's life and energy keep their shares of the new maxima. All four are written, but not flushed.
    void DoUpgrades() const;
    /// Back to the saved levels.
    void RedoUpgrades() const;

private:
    std::vector<engine::Ref<Upgrade>> upgrades;
    int levelsUp = 0;
};

}  // namespace arkon
