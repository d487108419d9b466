#pragma once

#include <string>

#include "engine/math/Random.h"

namespace robustness {

/// The text after a few random edits: bytes changed, runs cut out or repeated, and awkward tokens put in.
std::string mutated(std::string text, engine::Random& random);

}  // namespace robustness
