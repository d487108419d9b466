#pragma once

#include <cstdint>

namespace art::sound {

/// Random numbers that are the same on every machine and in every bake.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    float between(float low, float high) {
        state += 0x9E3779B9U;
        std::uint32_t bits = (state ^ (state >> 16)) * 0x85EBCA6BU;
        bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
        return low + (high - low) * static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
    }

private:
    std::uint32_t state;
};

}  // namespace art::sound
