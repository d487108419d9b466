/*
 * Turns a local date and time into fixed month/day/year text and back. Both directions count in
 * whole seconds, so a moment's milliseconds don't survive the round trip.
 */
#include "engine/platform/Calendar.h"

#include <array>

#include <fmt/format.h>

#include "engine/platform/NumberText.h"

namespace engine {

using namespace std::chrono;

std::string formatDateTime(DateTime moment) {
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                       make12(time.hours()).count(), time.minutes().count(), time.seconds().count(),
                       is_am(time.hours()) ? "AM" : "PM");
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    struct Field {
        char end;
        int least, most;
    };
    // Each field runs up to its end character. "3/14/2031 4:05:09 PM" gives 3, 14, 2031, 4, 5 and
    // 9, and leaves "PM" in `text` for the last check.
    constexpr std::array<Field, 6> kFields{
        {{'/', 1, 12}, {'/', 1, 31}, {' ', 1, 9999}, {':', 1, 12}, {':', 0, 59}, {' ', 0, 59}}};

    std::array<int, kFields.size()> values{};
    for (size_t i = 0; i < kFields.size(); ++i) {
        const size_t end = text.find(kFields[i].end);
        values[i] = parseExactly<int>(text.substr(0, end)).value_or(-1);
        // Must come before the cut below: for a missing separator `end` is npos, and npos + 1
        // wraps to 0.
        if (end == std::string_view::npos || values[i] < kFields[i].least || values[i] > kFields[i].most)
            return std::nullopt;
        text.remove_prefix(end + 1);
    }
    const auto [monthNumber, dayNumber, yearNumber, hour, minute, second] = values;
    const year_month_day date = year(yearNumber) / monthNumber / dayNumber;
    // The ranges above let 2/30 through; ok() knows the length of each month.
    if (!date.ok() || (text != "AM" && text != "PM")) return std::nullopt;
    // make24 takes 12 AM to 0 and 12 PM to 12.
    return local_days(date) + make24(hours(hour), text == "PM") + minutes(minute) + seconds(second);
}

}  // namespace engine
