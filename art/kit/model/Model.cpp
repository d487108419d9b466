/*
 * Builds a model through chained calls, then bakes its shade and hands it to `writeGlb`. Callers
 * refer to nodes by name, which `addNode` keeps unique and `indexOf` resolves, while nodes store
 * their parent's index. `scaled` and `save` change copies, so the model itself stays as it was.
 */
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
    // `indexOf` throws unless the parent is already there, so parents always precede their
    // children; `writeGlb` depends on that order.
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
    // The replacement goes to the end, so it may change the clips' order.
    std::erase_if(clips_, [&](const Clip& other) { return other.name == clip.name; });
    clips_.push_back(clip);
    return *this;
}

Model& Model::overlay(const Motion& motion, float perSecond) {
    for (Clip& clip : clips_) {
        // A whole number of repeats keeps a loop closed: 2.4 seconds at 2 a second is 4.8, so 5
        // repeats. Short clips still get one.
        const float times = std::max(std::round(clip.seconds * perSecond), 1.f);
        // At phase 1 `fract` returns 0, so the motion should end as it starts.
        clip = clip.plus([=](float phase) { return motion(glm::fract(phase * times)); });
    }
    return *this;
}

Model& Model::shade(const Occlusion& occlusion) {
    occlusion_ = occlusion;
    return *this;
}

Model Model::scaled(float factor) const {
    Model result = *this;
    for (Node& node : result.nodes_) {
        // Pivots and shapes are both in model space, so the same factor keeps them together.
        node.pivot *= factor;
        node.shape = node.shape.scaled(factor);
    }
    for (Clip& clip : result.clips_) {
        clip.motion = [factor, motion = clip.motion](float phase) {
            const Pose original = motion(phase);
            Pose pose = original;
            // The pose already holds each move once, so adding factor - 1 times as much scales it:
            // with factor 2, a move of 3 gains 3. Looping over `original` avoids walking a pose
            // while changing it.
            for (const auto& [node, change] : original.changes()) pose.move(node, change.move * (factor - 1));
            return pose;
        };
    }
    return result;
}

void Model::save(const Oven& oven, std::string_view resourcePath) const {
    // Shapes are gathered so that nodes can shade one another, in node order so that the results
    // can be put back by index.
    std::vector<Shape> shapes;
    shapes.reserve(nodes_.size());
    for (const Node& node : nodes_) shapes.push_back(node.shape);
    shapes = shadeTogether(shapes, occlusion_);

    // Shading a copy keeps repeated saves from darkening the colours twice.
    Model shaded = *this;
    for (size_t i = 0; i < shapes.size(); ++i) shaded.nodes_[i].shape = shapes[i];
    writeGlb(shaded, oven.file(resourcePath, ".glb"));
}

const Clip& Model::clipNamed(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    if (found == clips_.end()) throw std::invalid_argument(fmt::format("no clip is named \"{}\"", name));
    return *found;
}

int Model::indexOf(std::string_view node) const {
    const auto found = std::ranges::find(nodes_, node, &Node::name);
    if (found == nodes_.end()) throw std::invalid_argument(fmt::format("no node is named \"{}\"", node));
    return static_cast<int>(found - nodes_.begin());
}

vec3 Model::restOffset(int node) const {
    const int parent = nodes_[node].parent;
    // Subtracting pivots is enough because no node is turned at rest: a pivot at height 10 under a
    // parent at 6 rests at 4.
    return nodes_[node].pivot - (parent == kNoParent ? vec3(0) : nodes_[parent].pivot);
}

}  // namespace art::model
