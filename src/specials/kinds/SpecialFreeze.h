#pragma once

#include "engine/Resettable.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Freezes every enemy.
class SpecialFreeze : public engine::Component {
public:
    static inline engine::Resettable<bool> isActive{false};
};

}  // namespace arkon
