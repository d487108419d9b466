#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace arkon {

/// Burns away the renderer on its object, whose material must be one that dissolves.
class DissolveEffect : public engine::Component {
public:
    float startAfterTime = 0;
    float effectSpeed = 3.3f;  ///< The seconds that it takes.

    void StartDissolve();

private:
    engine::Tween dissolving;
};

/// A dissolve that starts by itself, from whole.
class DissloveEffectAuto : public DissolveEffect {
public:
    bool startOnStart = false;  ///< Once, in place of every time that it is enabled.

    void onEnable() override;
    void onStart() override;

private:
    void Restart();
};

}  // namespace arkon
