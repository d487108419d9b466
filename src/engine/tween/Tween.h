#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Ease.h"

// Every tween has an owner, an object or a component. It runs whether or not the owner is active, and ends silently
// with it, so its functions may capture the owner. Tweens are stepped once a frame, oldest first:
//
//     pulse = tweenScale(object(), 0.9f, 2).ease(Ease::InOutBack).loop(Loop::BackAndForth).unscaled();
namespace engine {

struct TweenState;

enum class Loop {
    Restart,
    BackAndForth,
    Accumulate,  ///< Each pass goes on from where the last one ended.
};

inline constexpr int kForever = -1;

/// A handle to a tween. It does nothing once the tween has ended, and a copied component's handles start empty.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;

    /// Ease::OutQuad unless this is called.
    Tween& ease(Ease ease);
    /// The start value is read when the wait is over.
    Tween& delay(float seconds);
    Tween& loop(Loop kind, int passes = kForever);
    /// Names it for killTweensWithId.
    Tween& id(std::string id);
    /// Runs on real time, through pauses and slowed time.
    Tween& unscaled(bool unscaled = true);
    /// Called when it has run to its end.
    Tween& onComplete(std::function<void()> callback);
    /// Called when it is killed before that, unless its owner is gone.
    Tween& onKill(std::function<void()> callback);
    /// Makes a sequence: `next` waits until this one completes, and is killed if this one is. Answers `next`.
    Tween then(Tween next);

    /// True until it completes or is killed, also while it waits.
    bool isAlive() const;
    /// Ends it where it is.
    void kill();

private:
    template <class Change>
    Tween& change(Change change);

    std::weak_ptr<TweenState> state;
};

/// Shows a tween's eased progress: 0 at the start, 1 at the end, and beyond those when it overshoots or accumulates.
using TweenStep = std::function<void(float progress)>;

/// The general form. `begin` is called when the tween starts to move, and answers the function that moves it.
Tween startTween(const Entity& owner, float seconds, std::function<TweenStep()> begin);

/// Takes a number, vector or colour from whatever `get()` answers at the start to `to`, through `set(value)`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween tweenProperty(const Entity& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return startTween(owner, seconds, [=]() -> TweenStep {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
}

Tween tweenValue(const Entity& owner, float from, float to, float seconds, std::function<void(float)> set);

/// For any component with `color()` and `setColor()`: its opacity. The component owns the tween.
template <class Tinted>
Tween tweenAlpha(Tinted& tinted, float to, float seconds) {
    return tweenProperty(
        tinted, [&tinted] { return tinted.color().a; },
        [&tinted](float alpha) { tinted.setColor(withAlpha(tinted.color(), alpha)); }, to, seconds);
}

// The object owns these. Those that take an axis leave the other two coordinates alone.

enum class Axis { X, Y, Z };

Tween tweenPosition(SceneObject& object, glm::vec3 to, float seconds);
Tween tweenPosition(SceneObject& object, Axis axis, float to, float seconds);
Tween tweenLocalPosition(SceneObject& object, Axis axis, float to, float seconds);
Tween tweenScale(SceneObject& object, glm::vec3 to, float seconds);
Tween tweenScale(SceneObject& object, float to, float seconds);
/// Turns it by `degrees` about its own axes; more than a full turn is fine.
Tween tweenTurn(SceneObject& object, glm::vec3 degrees, float seconds);
/// Moves it from where it is along a path in the world; with Ease::Linear, at constant speed.
Tween tweenPath(SceneObject& object, std::vector<BezierSegment> path, float seconds);

/// Kills the tweens of exactly this owner: for an object, not those of its components or children.
void killTweens(const Entity& owner);
void killTweensWithId(std::string_view id);

/// Whether tweens started from now on run on real time unless they are told otherwise. At first they don't.
void setTweensUnscaledByDefault(bool unscaled);

}  // namespace engine
