#pragma once

#include "specials/SpecialContinious.h"

namespace arkon {

/// Lends the tower a laser for a time.
class SpecialLaser : public SpecialContinious {};

}  // namespace arkon
