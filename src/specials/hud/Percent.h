#pragma once

#include "engine/math/Math.h"

namespace arkon {

/// `value` in whole hundredths of `max`, cut toward zero; 0 unless `max` is above 0.
inline int PercentOf(float value, float max = 1) {
    return max > 0 ? engine::toInt(value / max * 100) : 0;
}

}  // namespace arkon
