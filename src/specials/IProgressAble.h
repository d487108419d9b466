#pragma once

#include <cstdint>

namespace arkon {

enum class ProgressColor : std::uint8_t { Green, Orange, Blue };

/// Something that runs down and can be shown as a bar.
class IProgressAble {
public:
    virtual ~IProgressAble() = default;

    virtual float Value() const = 0;
    virtual float ValueMax() const = 0;
    virtual ProgressColor ProgressType() const = 0;
};

}  // namespace arkon
