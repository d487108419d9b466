#pragma once

namespace arkon {

/// Something that a tower skin lends levels to.
class ISkinUpgradeable {
public:
    virtual ~ISkinUpgradeable() = default;

    /// Applies the saved level plus `levelUp`, and saves nothing.
    virtual void CallSkinUpgrade(int levelUp) = 0;
};

}  // namespace arkon
