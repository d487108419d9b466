/*
 * Keeps the running tree's books: which components get frame callbacks, which active objects carry
 * a tag, and what is to be destroyed when. A component enters through join, waits in newcomers
 * until startNewcomers marks it started, and only then is listed for the hooks that run delivers.
 * Destruction is queued and carried out by destroyDoomed, so a callback that asks for it doesn't
 * free an object in the middle of a loop. Queues that callbacks can grow are swapped out before
 * they are walked, and walked again until they stay empty.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

void enrolTree(CopyScope& scope, const SceneObject& object) {
    scope.enrol(object);
    for (const auto& component : object.components()) scope.enrol(*component);
    for (const auto& child : object.children()) enrolTree(scope, *child);
}

}  // namespace

std::unique_ptr<SceneObject> Scene::makeRoot() {
    auto root = std::make_unique<SceneObject>("Scene");
    root->isSceneRoot = true;
    // Keeps what is built under the root dormant until replace switches it on.
    root->active_ = false;
    return root;
}

void Scene::replace(std::unique_ptr<SceneObject> root) {
    endTree(*root_);
    // Frees the old tree, which has had its last callbacks by now. The new root is in place before
    // it wakes, so its callbacks already find it through root().
    root_ = std::move(root);
    root_->setActive(true);
}

void Scene::join(Component& component) {
    if (!component.life->started) {
        newcomers.emplace_back(component);
        return;
    }
    for (const Hook hook : kFrameHooks) {
        if (component.handles(hook)) listeners[static_cast<int>(hook)].add(component);
    }
}

void Scene::leave(Component& component) {
    for (const Hook hook : kFrameHooks) {
        if (component.handles(hook)) listeners[static_cast<int>(hook)].remove(component);
    }
}

void Scene::index(SceneObject& object) {
    // Untagged objects are not listed, so a search for kUntagged finds nothing.
    if (object.tag() != kUntagged) tags[object.tag()].add(object);
}

void Scene::unindex(SceneObject& object) {
    if (object.tag() != kUntagged) tags[object.tag()].remove(object);
}

std::vector<Ref<SceneObject>> Scene::tagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> objects;
    if (const auto found = tags.find(tag); found != tags.end()) {
        found->second.forEach([&](SceneObject& object) { objects.emplace_back(object); });
    }
    return objects;
}

void Scene::startNewcomers() {
    while (!newcomers.empty()) {
        for (const auto& component : std::exchange(newcomers, {})) {
            // A component queued twice starts once, because the exchange answers true the second
            // time. One that isn't running is dropped without the mark, so a later join queues it
            // again.
            if (!component || !component->isRunning() || std::exchange(component->life->started, true)) continue;
            // Now that started is set, join fills the hook lists. It comes before onStart so that
            // a leave during onStart takes the component out again.
            join(*component);
            guarded([&] { component->onStart(); });
        }
    }
}

void Scene::run(Hook hook) {
    // Indexed by the value of the Hook, as listeners is, so the order here must follow the
    // enumerators.
    static constexpr std::array kCallbacks{&Component::onUpdate, &Component::onLateUpdate, &Component::onPhysicsStep,
                                           &Component::onGui};
    // A component that joins during Update thus gets its onStart before the next hook runs, not a
    // frame later.
    startNewcomers();
    const auto callback = kCallbacks.at(static_cast<int>(hook));
    listeners[static_cast<int>(hook)].forEach([&](Component& component) { guarded([&] { (component.*callback)(); }); });
}

void Scene::broadcast(const std::function<void(Component&)>& visit) {
    for (const auto& component : root_->getAllInTree<Component>()) {
        // Tested just before each visit, since an earlier visit may have switched the object off.
        if (component->life->created && component->object().activeInScene()) guarded([&] { visit(*component); });
    }
}

void Scene::destroyAfter(SceneObject& object, float delay) {
    doomedLater.emplace(gameTime() + delay, object);
}

void Scene::destroyDoomed() {
    // The map is sorted by due time, so the loop stops at the first entry still to come. A delay
    // of 2.5 asked for at 10 is due at 12.5: a call at 12.4 leaves it, and one at 12.6 moves it to
    // doomed, which is emptied below in the same call.
    while (!doomedLater.empty() && doomedLater.begin()->first <= gameTime()) {
        if (const auto object = doomedLater.extract(doomedLater.begin()).mapped()) object->destroy();
    }
    while (!doomed.empty()) {
        for (const auto& entity : std::exchange(doomed, {})) {
            if (const auto object = entity.as<SceneObject>()) {
                endTree(*object);
                // The returned owner is dropped at once, which frees the object and its tree.
                object->leaveParent();
            } else if (const auto component = entity.as<Component>()) {
                component->end();
                std::erase_if(component->object().components_,
                              [gone = component.get()](const auto& each) { return each.get() == gone; });
            }
        }
    }
}

void Scene::endTree(SceneObject& top) {
    // With this mark, an undelayed destroy() from a last callback doesn't queue the object again.
    top.doomed = true;
    // A last callback may rescue a child by giving it another parent, or hang something new on the tree.
    for (bool endedAny = true; std::exchange(endedAny, false);) {
        for (const auto& component : top.getAllInTree<Component>()) {
            // The list was made before the callbacks ran, so a component may have ended or left
            // the tree since.
            if (component->life->ended || !component->object().isWithin(top)) continue;
            component->end();
            endedAny = true;
        }
    }
    top.setActive(false);
}

SceneObject& Scene::copy(const SceneObject& original, const Placement& placement) {
    std::unique_ptr<SceneObject> made;
    {
        // The scope closes before the copy is adopted and activated, so the copy's callbacks run
        // outside it.
        CopyScope scope;
        enrolTree(scope, original);
        made.reset(new SceneObject(original));
    }
    SceneObject& twin = (placement.parent ? *placement.parent : sceneRoot()).adopt(std::move(made));
    // Written without markMoved, because the cached pose of a fresh copy starts out stale.
    if (!placement.parent) twin.local = {original.position(), original.rotation(), original.localScale()};
    if (placement.position) twin.setPosition(*placement.position);
    if (placement.rotation) twin.setRotation(*placement.rotation);
    twin.refreshActivity();
    return twin;
}

SceneObject& createObject(std::string name) {
    return sceneRoot().addChild(std::move(name));
}

SceneObject& instantiate(const SceneObject& original, const Placement& placement) {
    return Scene::copy(original, placement);
}

std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag) {
    return scene().tagged(tag);
}

Ref<SceneObject> findWithTag(std::string_view tag) {
    const auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

SceneObject& sceneRoot() {
    return scene().root();
}

}  // namespace engine
