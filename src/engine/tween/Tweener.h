#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// One tween, as a Tween handle sets it up.
struct TweenState {
    void advance(float seconds);
    void kill();

    Ref<const Entity> owner;
    std::function<TweenStep()> begin;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int passes = 1;
    bool isUnscaled = false;
    std::string id;
    std::vector<std::function<void()>> onComplete;
    std::vector<std::function<void()>> onKill;
    std::vector<std::weak_ptr<TweenState>> followers;
    bool isHeld = false;  ///< Waits for the one before it in a sequence.
    bool hasEnded = false;

private:
    float progressAt(double pass, float time) const;
    void complete(float spareSeconds);

    TweenStep step;
    double elapsed = 0;
};

/// Steps the tweens. Game code uses Tween.h.
class Tweener {
public:
    /// Once a frame. A tween started by a callback waits for the next one.
    void advance();

    std::shared_ptr<TweenState> start(const Entity& owner, float seconds, std::function<TweenStep()> begin);
    void killAllOf(const Entity& owner);
    void killAllWithId(std::string_view id);

    bool isUnscaledByDefault = false;

private:
    void sweep();

    /// Oldest first. Only `sweep` frees a tween, so callbacks may start and kill any.
    std::vector<std::shared_ptr<TweenState>> tweens;
    std::unordered_map<std::uint32_t, std::vector<TweenState*>> byOwnerSlot;
};

Tweener& tweener();

}  // namespace engine
