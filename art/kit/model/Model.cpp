#include "kit/model/Model.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/model/GlbWriter.h"
#include "kit/model/Shading.h"

namespace art::model {

Model& Model::addNode(const std::string& name, std::string_view parent, vec3 pivot, bool isBone, const Shape& shape) {
    if (std::ranges::count(nodes_, name, &Node::name) > 0) {
        throw std::invalid_argument(fmt::format("two nodes are named \"{}\"", name));
    }
    nodes_.push_back({name, parent.empty() ? kNoParent : indexOf(parent), pivot, isBone, shape});
    return *this;
}

Model& Model::part(const std::string& name, const Shape& shape, vec3 pivot, std::string_view parent) {
    return addNode(name, parent, pivot, false, shape);
}

Model& Model::socket(const std::string& name, vec3 place, std::string_view parent) {
    return addNode(name, parent, place, false, {});
}

Model& Model::bone(const std::string& name, vec3 pivot, std::string_view parent, const Shape& shape) {
    return addNode(name, parent, pivot, true, shape);
}

Model& Model::add(std::string_view node, const Shape& shape) {
    nodes_[indexOf(node)].shape += shape;
    return *this;
}

Model& Model::limb(const Limb& limb) {
    limbs_.push_back(limb);
    return *this;
}

Model& Model::clip(const Clip& clip) {
    std::erase_if(clips_, [&](const Clip& other) { return other.name == clip.name; });
    clips_.push_back(clip);
    return *this;
}

Model& Model::shade(const Occlusion& occlusion) {
    occlusion_ = occlusion;
    return *this;
}

void Model::save(const Oven& oven, std::string_view resourcePath) const {
    std::vector<Shape> shapes;
    for (const Node& node : nodes_) shapes.push_back(node.shape);
    shapes = shadeTogether(shapes, occlusion_);

    Model shaded = *this;
    for (size_t i = 0; i < shapes.size(); ++i) shaded.nodes_[i].shape = shapes[i];
    writeGlb(shaded, oven.file(resourcePath, ".glb"));
}

int Model::indexOf(std::string_view node) const {
    const auto found = std::ranges::find(nodes_, node, &Node::name);
    if (found == nodes_.end()) throw std::invalid_argument(fmt::format("no node is named \"{}\"", node));
    return static_cast<int>(found - nodes_.begin());
}

vec3 Model::restOffset(int node) const {
    const int parent = nodes_[node].parent;
    return nodes_[node].pivot - (parent == kNoParent ? vec3(0) : nodes_[parent].pivot);
}

}  // namespace art::model
