/*
 * Turns a loaded Model into a tree of scene objects. addNode first makes an object for every node
 * that a root leads to, then addRenderers gives those with a mesh their renderer. That takes two
 * passes because a skinned node may follow joints anywhere in the tree. Both find objects through
 * one list in the order of the model's nodes.
 */
#include "engine/render/Model.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The object made for each node, by the node's index.
using NodeObjects = std::vector<Ref<SceneObject>>;

void addNode(SceneObject& parent, const Model& model, int index, NodeObjects& objects) {
    const Model::Node& node = model.nodes[index];
    SceneObject& object = parent.addChild(node.name, node.position);
    object.setLocalRotation(node.rotation);
    object.setLocalScale(node.scale);
    objects[index] = object;
    for (const int child : node.children) addNode(object, model, child, objects);
}

void addRenderers(const Model& model, const NodeObjects& objects, const std::shared_ptr<Material>& material) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Model::Node& node = model.nodes[i];
        // An entry stays null when no root leads to its node.
        if (!node.mesh || !objects[i]) continue;
        if (!node.skinned) {
            objects[i]->add<MeshRenderer>(node.mesh, material);
            continue;
        }
        auto& renderer = objects[i]->add<SkinnedRenderer>(node.mesh, material);
        renderer.inverseBinds = model.inverseBinds;
        // The order of model.joints must be kept, since inverseBinds and the joint numbers in the
        // vertices both count by it.
        for (const int joint : model.joints) renderer.joints.push_back(objects[joint]);
    }
}

}  // namespace

SceneObject& addModel(SceneObject& parent, std::string_view path, std::shared_ptr<Material> material) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    SceneObject& root = parent.addChild(std::string(path.substr(path.rfind('/') + 1)));
    if (const auto model = load<Model>(path)) {
        NodeObjects objects(model->nodes.size());
        for (const int index : model->roots) addNode(root, *model, index, objects);
        addRenderers(*model, objects, material ? std::move(material) : Material::make(Shader::Lit));
        // The list is moved away here, so this has to follow addRenderers.
        if (model->clips) root.add<ClipPlayer>(model->clips, std::move(objects));
    }
    // Comes last so that the tree it covers already has all the model's objects.
    root.setLayerOfTree(parent.layer());
    return root;
}

}  // namespace engine
