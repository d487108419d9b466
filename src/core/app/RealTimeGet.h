#pragma once

#include <functional>

#include "engine/platform/Calendar.h"

namespace arkon {

/// Date arithmetic for the research timers.
class RealTimeGet {
public:
    static engine::TimeSpan Difference(engine::DateTime a, engine::DateTime b) { return a - b; }

    /// Nothing for a text that is no date.
    static std::optional<engine::DateTime> DateFromString(std::string_view str) { return engine::parseDateTime(str); }

    /// How much of a research that ends at `need` has gone by, in percent. One that takes no time is complete.
    static float TimeLeftPercent(engine::DateTime now, engine::TimeSpan research, engine::DateTime need) {
        if (research.count() == 0) return 100;
        return 100 * static_cast<float>((now - (need - research)).count()) / static_cast<float>(research.count());
    }

    static engine::DateTime GetDummyDate() { return engine::makeDate(1000, 1, 1); }

    /// Where a time server would be asked. There is none, so `endFunc` is never called.
    static void GetRealTime(const std::function<void(engine::DateTime)>& /*endFunc*/) {}
};

}  // namespace arkon
