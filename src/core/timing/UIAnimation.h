#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace arkon {

class IAcceleratable;
class IAnimation;
class IUIDrawAble;
class IUITransform;

using Action = std::function<void()>;

/// Timers, and the factories of the screen elements' tweens. Times are in seconds.
class UIAnimation {
public:
    // Timers. Each is a routine of its host: it ends with the host, with the host object's deactivation or with
    // StopAllCalls, so its callbacks may capture the host's `this`. Anything else they capture must be a Ref.

    /// Once, after `delay` of game time; never inside this call.
    static void DoCall(engine::Component& host, Action func, float delay);
    /// Once, after `delay` of real time; at once for a delay of 0.
    static void DoRealDelayCall(engine::Component& host, Action func, float delay);
    /// At once, then for ever, a frame after each further `delay` of real time.
    static void DoRealCallsDelayed(engine::Component& host, Action func, float delay);
    /// `funcDelayed` every `delay` of real time, at most once a frame; `endFunc` after the first one past `time`.
    static void RealUpdate(engine::Component& host, Action funcDelayed, Action endFunc, float delay, float time);
    /// At once, then every `delay` of game time, for ever.
    static void DoCallsEveryFrame(engine::Component& host, Action func, float delay);
    /// At once, then at the end of every frame, for ever.
    static void DoFuncEveryFrame(engine::Component& host, Action func);
    /// One a frame, the first at the end of this one.
    static void MakeCallEachFrame(engine::Component& host, std::vector<Action> funcs);
    /// At once, then every `delay` of game time while less than `time` has been waited.
    static void MakeCallsDelay(engine::Component& host, Action func, float delay, float time);
    /// `start` at once; `progress` at once and at the end of every frame for `time` of game time; then `end`.
    /// Any of the three may be empty.
    static void NewUpdate(engine::Component& host, Action start, Action end, Action progress, float time);
    static void StopAllCalls(engine::Component& host);

    // Tweens. They run on game time, and on real time during a pause. A FromTo sets its first value at once.

    enum class GUIType : std::uint8_t {
        Normal,
        Slowing,
        Accelerating,
        PingPong,
        Damper,
        Bounce,
        DoubleClick,
        ShowAndHide,
        DamperSlow
    };

    struct Options {
        float waitTime;
        std::optional<GUIType> type;  ///< Unless given, Slowing for sizes and MoveTo, and Normal for the rest.
        engine::Binding<> start;      ///< When the wait is over.
        engine::Binding<> end;        ///< After the last value is written.
    };

    using Handle = std::shared_ptr<IAnimation>;

    static engine::Curve GetCustomCurve(float start, float end, float time, GUIType type);

    static Handle AlphaTo(IUIDrawAble& itransform, float toAlpha, float time, const Options& options = {});
    static Handle AlphaFromTo(IUIDrawAble& itransform, float fromAlpha, float toAlpha, float time,
                              const Options& options = {});
    static Handle ScreenPositionTo(IUITransform& itransform, glm::vec2 toMove, float time, const Options& options = {});
    static Handle ScreenPositionFromTo(IUITransform& itransform, glm::vec2 fromMove, glm::vec2 toMove, float time,
                                       const Options& options = {});
    static Handle WidthTo(IUITransform& itransform, float toWidth, float time, const Options& options = {});
    static Handle WidthFromTo(IUITransform& itransform, float fromWidth, float toWidth, float time,
                              const Options& options = {});
    static Handle HeightTo(IUITransform& itransform, float toHeight, float time, const Options& options = {});
    static Handle HeightFromTo(IUITransform& itransform, float fromHeight, float toHeight, float time,
                               const Options& options = {});
    static Handle SizeTo(IUITransform& itransform, glm::vec2 toSize, float time, const Options& options = {});
    static Handle SizeFromTo(IUITransform& itransform, glm::vec2 fromSize, glm::vec2 toSize, float time,
                             const Options& options = {});
    static Handle RotateTo(IUITransform& itrans, float rotateTo, float time, const Options& options = {});
    static Handle RotateFromTo(IUITransform& itrans, float from, float rotateTo, float time,
                               const Options& options = {});
    static Handle MoveTo(IAcceleratable& iaccel, glm::vec2 toPosition, float time, const Options& options = {});
    static Handle MoveFromTo(IAcceleratable& iaccel, glm::vec2 fromPosition, glm::vec2 toPosition, float time,
                             const Options& options = {});
};

}  // namespace arkon
