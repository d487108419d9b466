#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Curve.h"

namespace arkon {

/// A point that moves in time, by one curve for each axis. Past its last keys it stays where they are.
struct FlightPath {
    engine::Curve x;
    engine::Curve y;
    engine::Curve z;

    glm::vec3 At(float time) const { return {x.evaluate(time), y.evaluate(time), z.evaluate(time)}; }
};

/// By the share `time` of a flight, the share `way` of it is covered.
struct Pace {
    float time;
    float way;
};

/// Runs from `from` to `to` in `seconds`, keeping to `paces` on the way.
inline engine::Curve PacedCurve(float from, float to, float seconds, std::initializer_list<Pace> paces = {}) {
    engine::Curve curve{{0, from}, {seconds, to}};
    for (const Pace& pace : paces) curve.addKey(pace.time * seconds, from + (to - from) * pace.way);
    return curve;
}

}  // namespace arkon
