#pragma once

#include "units/infantry/UnitVandal.h"

/// The soldiers that machines carry, as inactive children, and leave behind as ordinary infantry.
namespace arkon::pilots {

/// Gives him the plain soldier's balance. His size stays that of the machine.
void Configure(UnitVandal& pilot);
/// Puts him on the ground below his seat, where he falls over.
void Drop(UnitVandal& pilot, UnitVandal::FallTo direction, float fallSpeed);

}  // namespace arkon::pilots
