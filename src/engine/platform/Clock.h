#pragma once

#include "engine/platform/Calendar.h"

namespace engine {

/// The driver that all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Steady real time, in seconds from any fixed moment.
    virtual double seconds() = 0;
    virtual DateTime calendar() = 0;
};

class SystemClock : public Clock {
public:
    double seconds() override;
    DateTime calendar() override;
};

/// Moves only when told to.
class ManualClock : public Clock {
public:
    double seconds() override { return elapsed; }
    DateTime calendar() override {
        return start + std::chrono::round<TimeSpan>(std::chrono::duration<double>(elapsed));
    }

    void advance(double realSeconds) { elapsed += realSeconds; }
    /// As when the player sets the device's clock: real time is not affected.
    void shiftCalendar(TimeSpan by) { start += by; }

private:
    double elapsed = 0;
    DateTime start = makeDate(2030, 6, 15) + std::chrono::hours(12);
};

}  // namespace engine
