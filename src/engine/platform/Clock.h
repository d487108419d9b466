#pragma once

namespace engine {

/// The driver that all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Steady real time, in seconds from any fixed moment.
    virtual double seconds() = 0;
};

}  // namespace engine
