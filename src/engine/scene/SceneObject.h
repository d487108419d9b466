#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask maskOf(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr std::string_view kUntagged = "Untagged";

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene tree, with a pose and any number of components. It owns its children.
class SceneObject : public Entity {
public:
    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// "Grandparent/Parent/Name".
    std::string path() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerOfTree(int layer);

    /// The object's own switch.
    bool active() const { return active_; }
    /// Switched on, under parents that all are, in the running scene.
    bool activeInScene() const { return activeInScene_; }
    /// Delivers the tree's onCreate, onEnable or onDisable before it returns.
    void setActive(bool active);

    /// Ends the object and its tree at the end of this frame, or of the frame `delay` seconds of game time from now.
    /// Until then it lives and runs as before.
    void destroy(float delay = 0);
    /// True from `destroy()` with no delay, on it or a parent, to the end of the frame.
    bool isDoomed() const;

    // Hierarchy

    /// False for an object at the top of the scene or of a template.
    Ref<SceneObject> parent() const;
    /// A false `parent` moves the object to the top of the running scene.
    void setParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject& addChild(std::string name, glm::vec3 localPosition = {});
    /// The topmost object of this one's tree.
    SceneObject& top();
    bool isWithin(const SceneObject& ancestor) const;

    /// Follows "A/B/C". Each name is looked for among the children and then deeper, depth first, active or not.
    Ref<SceneObject> findChild(std::string_view path) const;
    /// The same for a child that must exist: when it doesn't, logs an error and adds an empty one in its place.
    SceneObject& child(std::string_view path);

    /// Visits this object and then everything below it. The visitor must not move objects to other parents.
    template <class Visitor>
    void forEachInTree(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(visit);  // NOLINT: may grow.
    }

    // Components

    /// On an active object of the running scene the component gets onCreate and onEnable before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        attach(std::move(made), &Component::copyAs<T>, Component::hooksOf<T>());
        return component;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    /// On this object or below it, depth first, active or not.
    template <class T>
    Ref<T> getInTree() const {
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInTree<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> getAllInTree() {
        std::vector<Ref<T>> all;
        forEachInTree([&](const SceneObject& object) {
            for (const auto& component : object.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Pose, relative to the parent

    glm::vec3 localPosition() const { return local.position; }
    glm::quat localRotation() const { return local.rotation; }
    glm::vec3 localScale() const { return local.scale; }
    void setLocalPosition(glm::vec3 position);
    void setLocalRotation(glm::quat rotation);
    void setLocalScale(glm::vec3 scale);
    void setLocalScale(float scale) { setLocalScale(glm::vec3(scale)); }

    // Pose in the world

    glm::vec3 position() const { return worldMatrix()[3]; }
    glm::quat rotation() const { return world().rotation; }
    /// The product of the scales down to here; exact unless a rotated object has an unevenly scaled parent.
    glm::vec3 worldScale() const { return world().scale; }
    const glm::mat4& worldMatrix() const { return world().matrix; }
    /// Differs from an earlier reading when the world pose may have changed since.
    std::uint32_t poseVersion() const { return world().version; }
    void setPosition(glm::vec3 position);
    void setRotation(glm::quat rotation);

    glm::vec3 forward() const { return rotation() * kForward; }
    glm::vec3 right() const { return rotation() * kRight; }
    glm::vec3 up() const { return rotation() * kUp; }
    glm::vec3 toWorld(glm::vec3 localPoint) const { return worldMatrix() * glm::vec4(localPoint, 1); }
    glm::vec3 toLocal(glm::vec3 worldPoint) const;

    void move(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Along the object's own axes, in world units.
    void moveLocal(glm::vec3 offset) { move(rotation() * offset); }
    /// About the object's own axes.
    void rotate(glm::vec3 degrees) { setLocalRotation(glm::normalize(local.rotation * fromEuler(degrees))); }
    /// Turns +z toward the point; no turn when the object stands on it.
    void lookAt(glm::vec3 worldPoint);

private:
    friend class Scene;

    struct LocalPose {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };

    struct WorldPose {
        glm::mat4 matrix{1};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::uint32_t version = 0;
        bool stale = true;  ///< When set, it is set on all descendants too.
    };

    /// Copies the tree, dormant. Only inside a CopyScope.
    SceneObject(const SceneObject& original);

    void attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*copy)(const Component&),
                unsigned hooks);
    SceneObject& adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> leaveParent();
    SceneObject* findBelow(std::string_view name) const;

    /// Brings `activeInScene` up to date through the tree and delivers the callbacks that follow from it.
    void refreshActivity();
    void spreadActivity(std::vector<Ref<Component>>& affected);

    const WorldPose& world() const {
        if (cached.stale) computeWorldPose();
        return cached;
    }
    void computeWorldPose() const;
    void markMoved();

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed = false;
    bool isSceneRoot = false;  ///< The hidden parent of a scene's top objects.
    LocalPose local;
    mutable WorldPose cached;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

/// A new, empty, active object at the top of the running scene.
SceneObject& createObject(std::string name);

/// Where a copy goes. Without a pose it takes the original's: the local one under a parent, else the one in the world.
struct Placement {
    std::optional<glm::vec3> position;  ///< In the world.
    std::optional<glm::quat> rotation;  ///< In the world.
    Ref<SceneObject> parent;            ///< The top of the running scene when false.
};

/// Copies a template or a live object with its whole tree. The copy is in place before its onCreate calls.
SceneObject& instantiate(const SceneObject& original, const Placement& placement = {});

/// Copies the component's object, and answers the component's twin.
template <std::derived_from<Component> T>
T& instantiate(const T& original, const Placement& placement = {}) {
    const auto& originals = original.object().components();
    std::size_t index = 0;
    while (originals[index].get() != &original) ++index;
    return static_cast<T&>(*instantiate(original.object(), placement).components()[index]);
}

/// The active objects with the tag, in the order in which they became so.
std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag);
Ref<SceneObject> findWithTag(std::string_view tag);

/// The hidden parent of the running scene's top objects, for searches through the whole scene.
SceneObject& sceneRoot();

}  // namespace engine
