#pragma once

#include <array>

namespace arkon {

/// The balance section "difficulty": how enemies toughen, and what they pay.
struct DifficultyBalance {
    /// One for each difficulty, easiest first.
    using Values = std::array<float, 3>;

    struct Growth {
        float lifePercentAdd = 0;  ///< The share gained with each level.
        float damagePercentAdd = 0;
        Values lifeAdd{};
        Values damageAdd{};
    };

    static DifficultyBalance Read();

    Growth units;
    Growth pillbox;
    Values points{};  ///< Factors on an enemy's points.
};

}  // namespace arkon
