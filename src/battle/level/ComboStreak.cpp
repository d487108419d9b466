/*
 * Turns kills into combos. AddKill refills the time window and matches the streak's length against
 * the table that ReadBalance fills, while Advance runs the window down and ends the streak with
 * it.
 */
#include "battle/level/ComboStreak.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/settings/XMLTest.h"

namespace arkon {

void ComboStreak::ReadBalance(std::string_view section) {
    comboTimeReset = XMLTest::GetFloat(section, "ComboTime");
    for (Combo& combo : combos) {
        const std::string attribute = fmt::format("combo{}x", static_cast<int>(combo.kind));
        combo.length = XMLTest::GetInt(section, attribute);
        combo.score = XMLTest::GetFloat(section, attribute + "Score");
    }
}

std::optional<ComboStreakAchivements> ComboStreak::AddKill() {
    if (comboTime > 0 || comboStreak == 0) {
        comboTime = comboTimeReset;
    } else {
        End();
    }
    ++comboStreak;

    // Only an exact length earns a combo: with lengths of 2, 3 and 5, a fourth kill earns nothing.
    const auto* earned = std::ranges::find(combos, comboStreak, &Combo::length);
    if (earned == combos.end()) return std::nullopt;
    // After the top combo the next kill counts as 1 again.
    if (earned->kind == ComboStreakAchivements::GOD) End();
    return earned->kind;
}

void ComboStreak::Advance(float seconds) {
    if (comboStreak <= 0) {
        comboStreak = 0;
        comboTime = comboTimeReset;
        return;
    }
    comboTime -= seconds;
    if (comboTime <= 0) End();
}

}  // namespace arkon
