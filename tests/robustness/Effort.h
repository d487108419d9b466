#pragma once

#include <cstdlib>

namespace robustness {

/// Whether the environment asks for the long forms of these tests; see docs/testing.md.
inline bool isThorough() {
    return std::getenv("ARKON_THOROUGH") != nullptr;
}

inline int rounds(int usually, int whenThorough) {
    return isThorough() ? whenThorough : usually;
}

}  // namespace robustness
