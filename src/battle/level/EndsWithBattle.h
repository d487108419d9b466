#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Marks an object that clearing the field destroys, whatever its tag and its parent: remains, shots and the like.
class EndsWithBattle : public engine::Component {};

}  // namespace arkon
