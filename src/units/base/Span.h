#pragma once

#include "engine/math/Random.h"

namespace arkon {

/// The limits of a number that is drawn anew each time it is needed.
struct Span {
    float low = 0;
    float high = 0;

    float Draw() const { return engine::rulesRandom().real(low, high); }
};

}  // namespace arkon
