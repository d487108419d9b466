/*
 * Reads the system's clocks: the steady one for elapsed time, the wall clock for the date.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

double SystemClock::seconds() {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::calendar() {
    const auto moment = system_clock::now();
    const std::time_t universal = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&universal, &local);
    // Adding the offset from UTC, daylight saving included, makes the count read as local time.
    return DateTime(floor<TimeSpan>(moment.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace engine
