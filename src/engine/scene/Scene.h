#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ActiveList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The running object tree: who gets which callback, what is tagged how, and what is about to be destroyed.
/// Game code reaches it through SceneObject and Component.
class Scene {
public:
    /// A dormant root to build a scene under.
    static std::unique_ptr<SceneObject> makeRoot();
    /// Destroys all that runs now and wakes the tree under `root`.
    void replace(std::unique_ptr<SceneObject> root);
    SceneObject& root() { return *root_; }

    /// Gives onStart to all that wait for it, and to whatever those create.
    void startNewcomers();
    /// Calls one of the four per-frame callbacks on every running component that has it.
    void run(Hook hook);
    /// Visits every created component of every active object.
    void broadcast(const std::function<void(Component&)>& visit);
    /// Carries out the destruction that is due, and whatever that asks for in turn.
    void destroyDoomed();

    static SceneObject& copy(const SceneObject& original, const Placement& placement);
    std::vector<Ref<SceneObject>> tagged(std::string_view tag);

private:
    friend class Component;
    friend class SceneObject;

    static constexpr std::array kFrameHooks{Hook::Update, Hook::LateUpdate, Hook::PhysicsStep, Hook::Gui};

    void join(Component& component);
    void leave(Component& component);
    void index(SceneObject& object);
    void unindex(SceneObject& object);
    void destroyAtFrameEnd(Entity& objectOrComponent) { doomed.emplace_back(objectOrComponent); }
    void destroyAfter(SceneObject& object, float delay);

    /// Delivers the last callbacks of a tree, leaving it inactive and safe to free.
    static void endTree(SceneObject& top);

    std::unique_ptr<SceneObject> root_ = makeRoot();
    std::vector<Ref<Component>> newcomers;
    std::array<ActiveList<Component>, kFrameHooks.size()> listeners;  ///< By Hook.
    std::map<std::string, ActiveList<SceneObject>, std::less<>> tags;
    std::vector<Ref<Entity>> doomed;
    std::multimap<double, Ref<SceneObject>> doomedLater;  ///< By game time.
};

Scene& scene();

}  // namespace engine
