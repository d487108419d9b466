#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace arkon {

class IAnimation;

/// Steps the screen elements' tweens once a frame. Each scene that has such tweens carries one.
class ThreadAnimationMain : public engine::Component {
public:
    static void AddIAnimation(std::shared_ptr<IAnimation> ani);
    /// Stops the tween where it is, with no last value and no end action. Null and ended tweens are ignored.
    static void RemoveIAnimation(const IAnimation* ani);
    static void RemoveIAnimation(const std::shared_ptr<IAnimation>& ani) { RemoveIAnimation(ani.get()); }
    static void ClearAll();

    /// The tweens' step in this frame: game time, or real time while that stands still.
    static float LastDeltaTime();
    /// Real seconds since the last frame.
    static float XDeltaTime();

    void onCreate() override { ClearAll(); }
    void onUpdate() override;
};

}  // namespace arkon
