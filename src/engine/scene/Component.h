#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transient.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;
struct Task;

/// The callbacks that cost something to deliver, so they go only to classes that override them.
enum class Hook { Update, LateUpdate, PhysicsStep, Gui, Collision, CollisionStay, Trigger, TriggerStay };

/// A piece of behaviour or data on a scene object. A copy is made by the copy constructor, so every member is
/// inherited by copies of a template unless it is Transient. Constructors have no side effects: templates never run.
class Component : public Entity {
public:
    SceneObject& object() const { return *owner; }

    /// A disabled component gets no per-frame callbacks, but its routines and timed calls go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between onEnable and onDisable: enabled, on an active object of the running scene.
    bool isRunning() const { return life->running; }
    /// Its onStart has begun.
    bool hasStarted() const { return life->started; }
    /// Takes this component off its object at the end of the frame. `object().destroy()` ends the whole object.
    void removeFromObject();

    /// Runs `routine` up to its first wait. It ends when the component is destroyed or the object deactivated,
    /// and is refused, with an error, on an inactive object.
    void startRoutine(Routine routine);
    /// A routine that stops itself runs on to its next wait; `stoppedRoutine()` tells it so.
    void stopRoutines();

    /// Timed calls run on game time, never in the frame that asked, and end only when cancelled or with the component.
    template <std::derived_from<Component> T>
    void callAfter(float delay, void (T::*method)()) {
        schedule(static_cast<Method>(method), delay, kOnce);
    }
    /// First after `delay`, then every `interval`, at most once a frame.
    template <std::derived_from<Component> T>
    void callRepeatedly(float delay, float interval, void (T::*method)()) {
        schedule(static_cast<Method>(method), delay, interval);
    }
    template <std::derived_from<Component> T>
    void cancelCall(void (T::*method)()) {
        cancel(static_cast<Method>(method));
    }
    template <std::derived_from<Component> T>
    bool isCallPending(void (T::*method)()) const {
        return isPending(static_cast<Method>(method));
    }
    void cancelCalls();

    bool handles(Hook hook) const { return (hooks & bit(hook)) != 0; }

    /// Once, when the object is first active, even if the component is disabled. A tree that is activated gets all
    /// its onCreate calls before any onEnable, inside the call that activated or copied it.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, while running, before the first per-frame callback; the creator has set its fields by then.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    /// After routines, tweens and animation.
    virtual void onLateUpdate() {}
    /// The immediate-mode pass: once a frame, drawn or not.
    virtual void onGui() {}
    /// Also just before onDestroy.
    virtual void onDisable() {}
    /// Only after an onCreate. Everything in the dying tree can still be reached.
    virtual void onDestroy() {}
    /// After `setParent` on the object, active or not, and on templates too.
    virtual void onParentChanged(bool /*keptWorldPose*/) {}

    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // These reach every component of an active object, enabled or not.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;
    friend struct Task;

    using Method = void (Component::*)();

    struct Life {
        bool created = false;
        bool started = false;
        bool running = false;
        bool ended = false;
        std::vector<Task*> tasks;  ///< Owned by the scheduler.
    };

    static constexpr float kOnce = -1;

    static constexpr unsigned bit(Hook hook) { return 1U << static_cast<unsigned>(hook); }

    template <class T>
    static constexpr unsigned hooksOf() {
        // A callback that T leaves alone is still a member of Component; a private override can't be named at all.
        using OnCollision = void (Component::*)(const Collision&);
        using OnTrigger = void (Component::*)(Collider&);
        const auto unless = [](bool inherited, Hook hook) { return inherited ? 0 : bit(hook); };
        // clang-format off
        return unless(requires { Method{&T::onUpdate}; }, Hook::Update) |
               unless(requires { Method{&T::onLateUpdate}; }, Hook::LateUpdate) |
               unless(requires { Method{&T::onPhysicsStep}; }, Hook::PhysicsStep) |
               unless(requires { Method{&T::onGui}; }, Hook::Gui) |
               unless(requires { OnCollision{&T::onCollisionEnter}; OnCollision{&T::onCollisionExit}; }, Hook::Collision) |
               unless(requires { OnCollision{&T::onCollisionStay}; }, Hook::CollisionStay) |
               unless(requires { OnTrigger{&T::onTriggerEnter}; OnTrigger{&T::onTriggerExit}; }, Hook::Trigger) |
               unless(requires { OnTrigger{&T::onTriggerStay}; }, Hook::TriggerStay);
        // clang-format on
    }

    template <class T>
    static std::unique_ptr<Component> copyAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    void create();
    /// Delivers the onEnable or onDisable that is due, if any.
    void refresh();
    void end();

    void schedule(Method method, float delay, float interval);
    void cancel(Method method);
    bool isPending(Method method) const;

    SceneObject* owner = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    unsigned hooks = 0;
    bool enabled_ = true;
    Transient<Life> life;
};

/// True inside a routine that was stopped since it last resumed, by itself or by something it called.
bool stoppedRoutine();

}  // namespace engine
