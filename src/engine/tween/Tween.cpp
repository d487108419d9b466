/*
 * Builds tweens out of getters and setters and gives game code weak handles to them. The free
 * functions wrap an object's accessors in a `begin` function, which the tweener calls when
 * movement starts, so start values are read then and not at the call. The tweener owns the state;
 * a handle locks it for each change and does nothing once it is freed.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweener.h"

namespace engine {
namespace {

using Getter = glm::vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(glm::vec3);

// The lambdas hold the object by reference, which is sound only because the object is also the
// owner and the tween is not stepped once its owner is gone.
Tween tweenVector(SceneObject& object, Getter get, Setter set, glm::vec3 to, float seconds) {
    return tweenProperty(
        object, [&object, get] { return (object.*get)(); }, [&object, set](glm::vec3 value) { (object.*set)(value); },
        to, seconds);
}

Tween tweenCoordinate(SceneObject& object, Getter get, Setter set, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto setCoordinate = [=, &object](float coordinate) {
        // Reads the whole vector afresh at each step, so tweens on X and Y of the same object can
        // run together without undoing each other.
        glm::vec3 value = (object.*get)();
        value[index] = coordinate;
        (object.*set)(value);
    };
    return tweenProperty(object, [=, &object] { return (object.*get)()[index]; }, setCoordinate, to, seconds);
}

}  // namespace

// A handle copied inside a CopyScope stays empty; otherwise a copied component could kill or alter
// the tween of its original. Outside one, both handles share the tween.
Tween::Tween(const Tween& other) {
    if (!CopyScope::isCopying()) state = other.state;
}

template <class Change>
Tween& Tween::change(Change change) {
    // The locked pointer keeps the state alive until the change is done.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween& Tween::ease(Ease ease) {
    return change([&](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::delay(float seconds) {
    return change([&](TweenState& tween) { tween.delay = seconds; });
}

Tween& Tween::loop(Loop kind, int passes) {
    return change([&](TweenState& tween) {
        tween.loop = kind;
        tween.passes = passes;
    });
}

Tween& Tween::id(std::string id) {
    return change([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween& Tween::unscaled(bool unscaled) {
    return change([&](TweenState& tween) { tween.isUnscaled = unscaled; });
}

Tween& Tween::onComplete(std::function<void()> callback) {
    return change([&](TweenState& tween) { tween.onComplete.push_back(std::move(callback)); });
}

Tween& Tween::onKill(std::function<void()> callback) {
    return change([&](TweenState& tween) { tween.onKill.push_back(std::move(callback)); });
}

Tween Tween::then(Tween next) {
    // Links the two only if both are alive. If this one has already ended, `next` is not held and
    // simply runs by itself.
    if (isAlive() && next.isAlive()) {
        next.state.lock()->isHeld = true;
        state.lock()->followers.push_back(next.state);
    }
    // Answering `next` lets calls be chained: a.then(b).then(c) runs a, b, c, and settings that
    // follow apply to the last one.
    return next;
}

bool Tween::isAlive() const {
    const auto tween = state.lock();
    // The owner is checked too, because a tween whose owner has gone is not marked as ended until
    // the next frame's advance.
    return tween && !tween->hasEnded && tween->owner;
}

void Tween::kill() {
    change([](TweenState& tween) { tween.kill(); });
}

Tween startTween(const Entity& owner, float seconds, std::function<TweenStep()> begin) {
    return Tween(tweener().start(owner, seconds, std::move(begin)));
}

Tween tweenValue(const Entity& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return tweenProperty(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween tweenPosition(SceneObject& object, glm::vec3 to, float seconds) {
    return tweenVector(object, &SceneObject::position, &SceneObject::setPosition, to, seconds);
}

Tween tweenPosition(SceneObject& object, Axis axis, float to, float seconds) {
    return tweenCoordinate(object, &SceneObject::position, &SceneObject::setPosition, axis, to, seconds);
}

Tween tweenLocalPosition(SceneObject& object, Axis axis, float to, float seconds) {
    return tweenCoordinate(object, &SceneObject::localPosition, &SceneObject::setLocalPosition, axis, to, seconds);
}

Tween tweenScale(SceneObject& object, glm::vec3 to, float seconds) {
    return tweenVector(object, &SceneObject::localScale, &SceneObject::setLocalScale, to, seconds);
}

Tween tweenScale(SceneObject& object, float to, float seconds) {
    return tweenScale(object, glm::vec3(to), seconds);
}

Tween tweenTurn(SceneObject& object, glm::vec3 degrees, float seconds) {
    return startTween(object, seconds, [&object, degrees]() -> TweenStep {
        return [&object, degrees, from = object.localRotation()](float progress) {
            // Scales the angles and not the rotation, so that full turns survive: 720 degrees at
            // progress 0.5 is 360, where blending two rotations would see no turn at all.
            // Multiplying on the right makes the axes the object's own.
            object.setLocalRotation(from * fromEuler(degrees * progress));
        };
    });
}

Tween tweenPath(SceneObject& object, std::vector<BezierSegment> path, float seconds) {
    return startTween(object, seconds, [&object, path = std::move(path)]() -> TweenStep {
        // The curve is built when movement starts, from the object's position at that moment. Its
        // pointAt holds progress to the path, so an easing that overshoots waits at an end instead
        // of leaving it.
        return [&object, curve = BezierPath(object.position(), path)](float progress) {
            object.setPosition(curve.pointAt(progress));
        };
    });
}

void killTweens(const Entity& owner) {
    tweener().killAllOf(owner);
}

void killTweensWithId(std::string_view id) {
    tweener().killAllWithId(id);
}

void setTweensUnscaledByDefault(bool unscaled) {
    // Read only when a tween is started; those already running keep their setting.
    tweener().isUnscaledByDefault = unscaled;
}

}  // namespace engine
