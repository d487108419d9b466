#pragma once

#include <string>
#include <string_view>

namespace arkon {

/// Rich text in the colour of money.
std::string InGold(std::string_view text);
/// "$12.5", in gold.
std::string GoldMoney(float amount);
/// The nearest whole number with commas between its thousands: "1,234,567".
std::string WithThousands(float amount);

}  // namespace arkon
