/*
 * Formats money amounts as text for labels, without touching any game state.
 */
#include "progression/results/MoneyText.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/Math.h"
#include "engine/platform/NumberText.h"

namespace arkon {

std::string InGold(std::string_view text) {
    return fmt::format("<color=#F4E386FF>{}</color>", text);
}

std::string GoldMoney(float amount) {
    return InGold("$" + engine::formatFloat(amount));
}

// Rounds before grouping and drops the sign, so -1234.6 reads "1,235".
std::string WithThousands(float amount) {
    return fmt::to_string(fmt::group_digits(std::llabs(engine::toInt(std::round(amount)))));
}

}  // namespace arkon
