#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace arkon {

enum class ComboStreakAchivements : std::uint8_t {
    DOUBLEKILL = 2,
    TRIPLEKILL = 3,
    MULTIKILL = 5,
    EXCELENT = 8,
    GOD = 10
};

/// Counts kills that each follow the last within a window of time, and knows which counts are combos.
class ComboStreak {
public:
    struct Combo {
        ComboStreakAchivements kind;
        std::string_view textName;  ///< Its attribute in the localized section "level".
        int length = 0;             ///< The kill of a streak that earns it.
        float score = 0;            ///< Money.
    };

    void ReadBalance(std::string_view section);
    const auto& Combos() const { return combos; }

    /// Answers the combo that this kill earns.
    std::optional<ComboStreakAchivements> AddKill();
    void Advance(float seconds);
    void End() { comboStreak = 0; }

private:
    std::array<Combo, 5> combos{{{ComboStreakAchivements::DOUBLEKILL, "doublekill"},
                                 {ComboStreakAchivements::TRIPLEKILL, "triplekill"},
                                 {ComboStreakAchivements::MULTIKILL, "multikill"},
                                 {ComboStreakAchivements::EXCELENT, "excelent"},
                                 {ComboStreakAchivements::GOD, "godlike"}}};
    float comboTimeReset = 0;  ///< The window, in seconds.
    float comboTime = 0;       ///< What is left of it.
    int comboStreak = 0;
};

}  // namespace arkon
