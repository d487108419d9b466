/*
 * Implements the tree's ownership, activity and poses. Parents own their children, and parent_ is
 * a plain pointer back that adopt and leaveParent keep in step. Activity spreads downward: the
 * flags of a whole tree are settled first, and the callbacks follow. World poses are computed on
 * demand from the parent's and cached; a change only marks the tree below as stale.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Divides axis by axis; an axis flattened to nothing gives 0.
glm::vec3 unscale(glm::vec3 value, glm::vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

// The copy has no parent, is not active in the scene and is neither doomed nor a scene root, since
// those fields keep their defaults. Components and children keep their order, which the component
// form of instantiate relies on to find the twin by index.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original),
      name_(original.name_),
      tag_(original.tag_),
      layer_(original.layer_),
      active_(original.active_),
      local(original.local) {
    components_.reserve(original.components_.size());
    for (const auto& component : original.components_)
        components_.emplace_back(component->copy(*component))->owner = this;
    children_.reserve(original.children_.size());
    for (const auto& child : original.children_) adopt(std::unique_ptr<SceneObject>(new SceneObject(*child)));
}

std::string SceneObject::path() const {
    // Uses parent() for the test, so the hidden scene root never shows up in a path.
    return parent() ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setTag(std::string_view tag) {
    if (tag == tag_) return;
    // Must come before the assignment, because unindex looks the list up by the tag the object
    // still has.
    if (activeInScene_) scene().unindex(*this);
    tag_ = tag;
    if (activeInScene_) scene().index(*this);
}

void SceneObject::setLayerOfTree(int layer) {
    forEachInTree([layer](SceneObject& object) { object.layer_ = layer; });
}

void SceneObject::setActive(bool active) {
    active_ = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // Callbacks may change the tree in any way, so they wait until the flags are right and the list is made.
    std::vector<Ref<Component>> affected;
    spreadActivity(affected);
    // The whole tree is created before any component is refreshed, so a callback from the second
    // loop finds its neighbours created.
    for (const auto& component : affected) component->create();
    for (const auto& component : affected) component->refresh();
}

void SceneObject::spreadActivity(std::vector<Ref<Component>>& affected) {
    // Without a parent only a scene root can be active, so templates stay dormant whatever their
    // own switch says.
    const bool shouldBeActive = active_ && (parent_ ? parent_->activeInScene_ : isSceneRoot);
    // A child's flag always agrees with its parent's, so when this one doesn't change, nothing
    // below it can. Switching on an object under an inactive parent ends here: active_ is true,
    // but no callback follows.
    if (shouldBeActive == activeInScene_) return;
    activeInScene_ = shouldBeActive;
    if (activeInScene_) {
        scene().index(*this);
    } else {
        scene().unindex(*this);
    }
    for (const auto& component : components_) {
        if (!activeInScene_) component->stopRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : children_) child->spreadActivity(affected);
}

void SceneObject::destroy(float delay) {
    if (!parent_) {
        logError("\"{}\" is a template or a scene, and can't be destroyed", name_);
    } else if (delay > 0) {
        // A delayed request doesn't set doomed, so isDoomed() stays false until the time has come.
        scene().destroyAfter(*this, delay);
    } else if (!std::exchange(doomed, true)) {
        scene().destroyAtFrameEnd(*this);
    }
}

bool SceneObject::isDoomed() const {
    return doomed || (parent_ && parent_->isDoomed());
}

Ref<SceneObject> SceneObject::parent() const {
    return parent_ && !parent_->isSceneRoot ? parent_ : nullptr;
}

void SceneObject::setParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : sceneRoot();
    if (&newParent == parent_) return;
    // An object without a parent has no owner in the tree to take it from, and one put below
    // itself would form a loop cut off from the root.
    if (!parent_ || newParent.isWithin(*this)) {
        logError("\"{}\" can't be put under \"{}\"", path(), newParent.path());
        return;
    }
    if (keep == Keep::WorldPose) {
        // Worked out before the move, while position(), rotation() and worldScale() still go
        // through the old parent.
        local = {newParent.toLocal(position()), glm::inverse(newParent.rotation()) * rotation(),
                 unscale(worldScale(), newParent.worldScale())};
    }
    newParent.adopt(leaveParent());
    markMoved();
    for (const auto& component : components_) component->onParentChanged(keep == Keep::WorldPose);
    // The new parent may differ in activity from the old one; if it doesn't, this does nothing.
    refreshActivity();
}

SceneObject& SceneObject::addChild(std::string name, glm::vec3 localPosition) {
    SceneObject& child = adopt(std::make_unique<SceneObject>(std::move(name)));
    child.local.position = localPosition;
    child.layer_ = layer_;
    // Set directly, without refreshActivity: a new object has no components to call and no tag to
    // index.
    child.activeInScene_ = activeInScene_;
    return child;
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::leaveParent() {
    // Needs a parent. The object is owned by the returned pointer alone, so dropping that destroys
    // it.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // From the back, where the short-lived ones are.
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& each) { return each.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    // A reverse iterator's base() is one element further on, hence the next. For b in [a, b, c],
    // place.base() points at c and next(place).base() at b.
    siblings.erase(std::next(place).base());
    return self;
}

SceneObject& SceneObject::top() {
    return parent() ? parent_->top() : *this;
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

SceneObject* SceneObject::findBelow(std::string_view name) const {
    // All direct children are tried before any of them is searched, so a child "Hand" wins over a
    // "Hand" inside an earlier sibling.
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    for (const auto& child : children_) {
        if (SceneObject* found = child->findBelow(name)) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first match is followed. For "A/B", if that A has no B below it the answer is
    // empty, even when another A has one.
    SceneObject* first = findBelow(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->findChild(path.substr(slash + 1)) : first;
}

SceneObject& SceneObject::child(std::string_view path) {
    if (const auto found = findChild(path)) return *found;
    logError("\"{}\" has no child \"{}\"", this->path(), path);
    return addChild(std::string(path));
}

void SceneObject::attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*copy)(const Component&),
                         unsigned hooks) {
    Component& added = *components_.emplace_back(std::move(component));
    // Owner, copy and hooks must be set before create and refresh, whose callbacks may already use
    // them. The reference stays valid if a callback adds more components, as the vector holds
    // pointers.
    added.owner = this;
    added.copy = copy;
    added.hooks = hooks;
    added.create();
    added.refresh();
}

void SceneObject::setLocalPosition(glm::vec3 position) {
    local.position = position;
    markMoved();
}

void SceneObject::setLocalRotation(glm::quat rotation) {
    local.rotation = rotation;
    markMoved();
}

void SceneObject::setLocalScale(glm::vec3 scale) {
    local.scale = scale;
    markMoved();
}

void SceneObject::setPosition(glm::vec3 position) {
    setLocalPosition(parent_ && !parent_->isSceneRoot ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(glm::quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 SceneObject::toLocal(glm::vec3 worldPoint) const {
    // Undoes the poses from the topmost ancestor down, each in reverse: offset, rotation, scale.
    // With position (1, 0, 0), scale 2 and no rotation, (5, 0, 0) becomes (4, 0, 0) and then (2,
    // 0, 0). The conjugate is the inverse only for a unit quaternion, so local.rotation must stay
    // normalized.
    const glm::vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    return unscale(glm::conjugate(local.rotation) * (inParent - local.position), local.scale);
}

void SceneObject::lookAt(glm::vec3 worldPoint) {
    const glm::vec3 direction = directionOf(worldPoint - position());
    if (direction != glm::vec3(0)) setRotation(lookRotation(direction));
}

void SceneObject::computeWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(local.rotation);
    // The columns are the rotated axes, each stretched by its scale, and then the position.
    cached.matrix = {glm::vec4(axes[0] * local.scale.x, 0), glm::vec4(axes[1] * local.scale.y, 0),
                     glm::vec4(axes[2] * local.scale.z, 0), glm::vec4(local.position, 1)};
    cached.rotation = local.rotation;
    cached.scale = local.scale;
    if (parent_ && !parent_->isSceneRoot) {
        // Brings the parent up to date first, so an object with a fresh pose never has a stale
        // ancestor. markMoved depends on this.
        const WorldPose& above = parent_->world();
        cached.matrix = above.matrix * cached.matrix;
        cached.rotation = above.rotation * cached.rotation;
        cached.scale *= above.scale;
    }
    // Goes up with each recomputation, not each change: several moves between two readings count
    // once.
    ++cached.version;
    cached.stale = false;
}

void SceneObject::markMoved() {
    // A stale object has only stale descendants, so the walk can end here. Repeated moves with no
    // reading in between cost one walk through the tree.
    if (std::exchange(cached.stale, true)) return;
    for (const auto& child : children_) child->markMoved();
}

}  // namespace engine
