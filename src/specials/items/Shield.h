#pragma once

#include "engine/scene/Component.h"

namespace arkon {

class ForceFieldParent;

/// The shield special's item: it keeps the force field open, and its trigger stops the enemies.
class Shield : public engine::Component {
public:
    engine::Ref<ForceFieldParent> forceFieldParent;

    /// Opens the field, and begins to close it shortly before `time` seconds of game time are up.
    void Show(float time);
    void HideShield();
};

}  // namespace arkon
