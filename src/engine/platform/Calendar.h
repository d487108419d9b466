#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::milliseconds;
/// A reading of the device's local clock, with no time zone.
using DateTime = std::chrono::local_time<TimeSpan>;

constexpr DateTime makeDate(int year, unsigned month, unsigned day) {
    return std::chrono::local_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

inline constexpr DateTime kEarliestDate = makeDate(1, 1, 1);

/// The running engine's calendar time. The player can set it back.
DateTime now();

/// "3/14/2031 4:05:09 PM", on every machine, so that a save keeps its meaning when the user's locale changes.
std::string formatDateTime(DateTime moment);
/// Reads what formatDateTime writes; nothing for any other text.
std::optional<DateTime> parseDateTime(std::string_view text);

}  // namespace engine
