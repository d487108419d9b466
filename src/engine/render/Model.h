#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Material;
class Mesh;
class SceneObject;
struct ClipSet;

/// The contents of a .glb file, taken in the game's own axes as they stand.
struct Model {
    // For `load<Model>(path)`.
    static constexpr std::string_view kExtension = ".glb";
    static std::shared_ptr<Model> read(const std::filesystem::path& file);

    struct Node {
        std::string name;
        glm::vec3 position{0};
        glm::quat rotation = kNoRotation;
        glm::vec3 scale{1};
        std::shared_ptr<const Mesh> mesh;
        bool skinned = false;
        std::vector<int> children;
    };

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<int> joints;  ///< The nodes of the one skin.
    std::shared_ptr<const std::vector<glm::mat4>> inverseBinds;
    std::shared_ptr<const ClipSet> clips;  ///< Null for a model that has none.
};

/// Adds the model at `path` in the resource folder as a child of `parent`, on its layer, and answers that child.
/// The child is named after the path's last word and has a ClipPlayer when the model has clips. Below it is an object
/// for each node, with a MeshRenderer or a SkinnedRenderer where the node has a mesh. They all share `material`, which
/// by default is a new lit one. A model that can't be loaded logs an error and leaves the child empty.
SceneObject& addModel(SceneObject& parent, std::string_view path, std::shared_ptr<Material> material = nullptr);

}  // namespace engine
