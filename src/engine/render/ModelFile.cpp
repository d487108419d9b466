// Reads a Model from glTF. Files come from artists' tools too, so no index in one is trusted.

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/Log.h"
#include "engine/animation/Clip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

using Gltf = tinygltf::Model;

// Tells readAccessor how many numbers fit in its element type: 3 for a vec3, 16 for a mat4.
constexpr std::size_t kFloatBytes = sizeof(float);

// Every fault found here leaves as an exception, as do those of the `at` calls, and Model::read
// catches them all.
void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Copies the bytes out because a value in a buffer may not be aligned for its type. A normalized
// integer is divided by its type's largest value: an unsigned byte of 51 gives 51 / 255 = 0.2.
template <class T>
float readAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// Brings the component types that a file may use to float, so that the callers need only one form,
// even for indices and joint numbers.
float readNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readAs<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readAs<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readAs<std::uint32_t>(bytes, false);
        default: return readAs<float>(bytes, false);
    }
}

/// An accessor's elements as `T`, which is made of floats. Those that the file doesn't have are taken from `blank`.
template <class T>
std::vector<T> readAccessor(const Gltf& gltf, int index, T blank = {}) {
    // A missing accessor or view has index -1, which `at` turns into a huge number and refuses
    // with an exception.
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = gltf.buffers.at(view.buffer).data;
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The narrower of file and `T` decides: a three-part colour read as vec4 fills three floats
    // and keeps the blank's alpha, while a fourth part is skipped when `T` is a vec3.
    const int parts = std::min<int>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / kFloatBytes);
    const int stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride: 10 elements of 12 bytes, 32
    // apart from byte 12, end at 12 + 9 * 32 + 12 = 312. Holding count and start below the
    // buffer's size first keeps that sum from overflowing. An empty accessor is refused too, so
    // callers get at least one element.
    require(stride > 0 && accessor.count > 0 && std::max(accessor.count, start) < bytes.size() &&
                start + (accessor.count - 1) * stride + parts * width <= bytes.size(),
            "an accessor doesn't fit its buffer");

    std::vector<T> elements(accessor.count, blank);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        for (int part = 0; part < parts; ++part) {
            reinterpret_cast<float*>(&elements[i])[part] =
                readNumber(&bytes[start + i * stride + part * width], accessor);
        }
    }
    return elements;
}

// Reorders a vertex's joints by falling weight, as Mesh's constructor relies on when it counts
// influences. Weights {0.2, 0.5, 0, 0.3} give the order 1, 3, 0, 2, and each joint moves along
// with its weight. The stable sort leaves equal weights in the file's order.
void setInfluences(MeshVertex& vertex, const glm::vec4& joints, const glm::vec4& weights, std::size_t jointCount) {
    std::array order{0, 1, 2, 3};
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return weights[i]; });
    for (int i = 0; i < glm::vec4::length(); ++i) {
        const float joint = joints[order[i]];
        // Joint 0 passes even when jointCount is 0, since vertices without a skin have it in all
        // four places. Other joints are checked even at zero weight. As readSkin allows at most
        // kMaxJoints, the cast to a byte below can't overflow.
        require(joint == 0 || (joint > 0 && joint < jointCount), "a vertex follows a joint that the skin lacks");
        vertex.joints[i] = static_cast<std::uint8_t>(joint);
        vertex.weights[i] = weights[order[i]];
    }
}

// Positions are required and set the number of vertices; the other attributes may be absent and
// then become a list of blanks of the same length. One that is present but shorter than the
// positions makes `at` throw.
std::vector<MeshVertex> readVertices(const Gltf& gltf, const tinygltf::Primitive& primitive, std::size_t jointCount) {
    const auto positions = readAccessor<glm::vec3>(gltf, primitive.attributes.at("POSITION"));
    const auto attribute = [&](const char* name, glm::vec4 blank) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector(positions.size(), blank)
                                                   : readAccessor(gltf, found->second, blank);
    };
    const auto normals = attribute("NORMAL", {0, 1, 0, 0});
    const auto colors = attribute("COLOR_0", kWhite);
    const auto uvs = attribute("TEXCOORD_0", {});
    const auto joints = attribute("JOINTS_0", {});
    // Blank weights put the whole vertex on its first joint.
    const auto weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

    std::vector<MeshVertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {.position = positions[i],
                       .normal = normals.at(i),
                       .glow = 1 - colors.at(i).a,
                       .color = withAlpha(colors[i], 1),
                       .uv = {uvs.at(i).x, 1 - uvs[i].y}};
        setInfluences(vertices[i], joints.at(i), weights.at(i), jointCount);
    }
    return vertices;
}

/// All of a mesh's primitives become one Mesh, since their colours are in the vertices.
std::shared_ptr<const Mesh> readMesh(const Gltf& gltf, const tinygltf::Mesh& mesh, std::size_t jointCount) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "a mesh isn't indexed triangles");
        const std::vector<MeshVertex> part = readVertices(gltf, primitive, jointCount);
        for (const float index : readAccessor<float>(gltf, primitive.indices)) {
            require(index >= 0 && index < part.size(), "a triangle names a missing vertex");
            // A primitive counts its vertices from 0, so its indices move up by those already
            // gathered: after a first part of 8, index 2 becomes 10. The part's own vertices must
            // be appended only after this loop.
            indices.push_back(vertices.size() + static_cast<std::uint32_t>(index));
        }
        vertices.insert(vertices.end(), part.begin(), part.end());
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

// Leaves joints empty and inverseBinds null when the file has no skin, which readNodes takes to
// mean that nothing is skinned.
void readSkin(const Gltf& gltf, Model& model) {
    if (gltf.skins.empty()) return;
    const tinygltf::Skin& skin = gltf.skins.front();
    require(gltf.skins.size() == 1 && skin.joints.size() <= kMaxJoints, "it has several skins or too many joints");
    auto binds = readAccessor<glm::mat4>(gltf, skin.inverseBindMatrices);
    const auto isNode = [&](int index) { return index >= 0 && index < std::ssize(gltf.nodes); };
    // addRenderers later uses the joints as node indices without a check, so they have to be
    // proved here. There may be more matrices than joints, but not fewer.
    require(!skin.joints.empty() && binds.size() >= skin.joints.size() && std::ranges::all_of(skin.joints, isNode),
            "its skin is incomplete");
    model.joints = skin.joints;
    model.inverseBinds = std::make_shared<std::vector<glm::mat4>>(std::move(binds));
}

// A part that the file leaves out is an empty list, and the node keeps its default for it.
Model::Node readNode(const tinygltf::Node& from) {
    Model::Node node{.name = from.name, .children = from.children};
    if (from.translation.size() == 3) node.position = glm::make_vec3(from.translation.data());
    if (from.rotation.size() == 4) node.rotation = asRotation(glm::make_vec4(from.rotation.data()));
    if (from.scale.size() == 3) node.scale = glm::make_vec3(from.scale.data());
    require(from.matrix.empty(), "a node has a matrix in place of position, rotation and scale");
    return node;
}

// Keeps the nodes in the file's order, because children, joints and clip channels all name them by
// index.
void readNodes(const Gltf& gltf, Model& model) {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    meshes.reserve(gltf.meshes.size());
    // Each mesh is read once, so nodes that name the same one share it.
    for (const tinygltf::Mesh& mesh : gltf.meshes) meshes.push_back(readMesh(gltf, mesh, model.joints.size()));

    std::vector<int> parentCounts(gltf.nodes.size());
    for (const tinygltf::Node& from : gltf.nodes) {
        Model::Node& node = model.nodes.emplace_back(readNode(from));
        if (from.mesh >= 0) node.mesh = meshes.at(from.mesh);
        node.skinned = from.skin >= 0 && model.inverseBinds;
        // With at most one parent each, nodes form trees or closed loops. A loop has no root, so
        // addNode never enters it and its recursion ends. A child index out of range throws in
        // `at`.
        for (const int child : node.children) require(++parentCounts.at(child) == 1, "a node has two parents");
    }
    for (std::size_t i = 0; i < parentCounts.size(); ++i) {
        if (parentCounts[i] == 0) model.roots.push_back(i);
    }
}

// Pairs the animated part with the node's own value for it, widened to the four floats that the
// tracks' values have too. The nodes must have been read by now.
ClipChannel channelOf(const tinygltf::AnimationChannel& channel, const Model& model) {
    const int index = channel.target_node;
    const Model::Node& node = model.nodes.at(index);
    if (channel.target_path == "translation") return {index, ClipChannel::Part::Position, {node.position, 0}};
    if (channel.target_path == "scale") return {index, ClipChannel::Part::Scale, {node.scale, 0}};
    require(channel.target_path == "rotation", "a clip has morph weights");
    const glm::quat& turn = node.rotation;
    return {index, ClipChannel::Part::Rotation, {turn.x, turn.y, turn.z, turn.w}};
}

void readClips(const Gltf& gltf, Model& model) {
    if (gltf.animations.empty()) return;
    auto set = std::make_shared<ClipSet>();
    for (const tinygltf::Animation& animation : gltf.animations) {
        const bool loops = animation.extras.Has("loop") && animation.extras.Get("loop").Get<bool>();
        set->addClip(animation.name, loops ? Wrap::Loop : Wrap::Once);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            ClipTrack track{readAccessor<float>(gltf, sampler.input), readAccessor<glm::vec4>(gltf, sampler.output)};
            // Cubic spline samplers store three values for each key, so 5 times come with 15
            // values and are refused.
            require(track.times.size() == track.values.size(), "a clip's keys aren't linear");
            set->addTrack(channelOf(channel, model), std::move(track));
        }
    }
    model.clips = std::move(set);
}

}  // namespace

// The order of the three steps matters: readNodes needs the skin's joint count and matrices, and
// readClips needs the finished nodes. A fault in any of them drops the whole model, so the caller
// gets a complete one or null.
std::shared_ptr<Model> Model::read(const std::filesystem::path& file) {
    try {
        Gltf gltf;
        std::string fault;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &fault, &warning, file)) throw std::runtime_error(fault);
        auto model = std::make_shared<Model>();
        readSkin(gltf, *model);
        readNodes(gltf, *model);
        readClips(gltf, *model);
        return model;
    } catch (const std::exception& fault) {
        logWarning("{}: {}", file.string(), fault.what());
        return nullptr;
    }
}

}  // namespace engine
