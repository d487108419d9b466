/*
 * Turns a model into one binary glTF file. `Writer` fills a tinygltf document in its constructor,
 * and `write` saves it. Nodes go in first, along with the meshes of parts, then one skinned mesh
 * gathered from the bones, then the clips, sampled into keyframes. Vertices, indices, matrices and
 * keyframes all pass through `addAccessor` into a single buffer. The pieces refer to one another
 * by index, so the order in which they are appended matters.
 */
#include "kit/model/GlbWriter.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include "kit/model/Posing.h"
#include "kit/model/Shading.h"

namespace art::model {
namespace {

// The least sampling rate: `film` rounds the number of steps up, so the real rate is this or
// somewhat higher.
constexpr float kFramesPerSecond = 30;
constexpr size_t kMostJoints = 24;
// The highest index is then 65534, which fits 16 bits and avoids 65535, a value glTF bars from
// 16-bit indices.
constexpr size_t kMostVertices = 65535;

// Parallel arrays with one entry per distinct vertex, plus three indices per triangle.
struct Vertices {
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<glm::vec4> colours;
    std::vector<vec2> uvs;
    bool hasSwatches = false;
    std::vector<glm::u8vec4> joints;
    std::vector<std::uint16_t> indices;

    void add(const Shape& shape, size_t joint = 0) {
        // Starts empty on each call, so corners are shared only within one shape and no vertex
        // serves two joints.
        std::map<std::array<int, 8>, size_t> known;
        for (const Triangle& triangle : shape.triangles()) {
            for (const Corner& corner : triangle) {
                // A new corner gets the index that its data is about to take at the end of the
                // arrays; a known one just repeats its index.
                const auto [entry, isNew] = known.try_emplace(vertexKey(corner), positions.size());
                indices.push_back(static_cast<std::uint16_t>(entry->second));
                if (!isNew) continue;
                positions.push_back(corner.position);
                normals.push_back(corner.normal);
                colours.emplace_back(corner.paint.rgb(), 1 - corner.paint.glow);
                // Aims at the middle of the swatch's slot in a row of `kSwatches`, clear of the
                // neighbouring slots.
                uvs.emplace_back((corner.paint.swatch + 0.5f) / kSwatches, 0.5f);
                hasSwatches = hasSwatches || corner.paint.swatch != 0;
                joints.emplace_back(joint, 0, 0, 0);
            }
        }
        // An index too big for 16 bits has already wrapped by now, but this throws before the mesh
        // is written.
        if (positions.size() > kMostVertices) throw std::length_error("a mesh has too many vertices");
    }
};

/// One property of a node that clips can drive.
struct Property {
    const char* path;
    // Four numbers for every property let them share one track type; translation and scale leave
    // the last at 0, and `addChannel` drops it.
    glm::vec4 (*read)(const Placement&);
    bool isRotation = false;
};

constexpr std::array kProperties{
    Property{"translation", [](const Placement& p) { return glm::vec4(p.position, 0); }},
    Property{"rotation",
             [](const Placement& p) {
                 // glTF stores quaternions as x, y, z, w and wants them of unit length.
                 return glm::normalize(glm::vec4(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w));
             },
             true},
    Property{"scale", [](const Placement& p) { return glm::vec4(p.scale, 0); }},
};

/// The placements of all nodes, frame after frame.
using Frames = std::vector<std::vector<Placement>>;
using Track = std::vector<glm::vec4>;

// Samples a clip at even steps with both ends included: 0.51 seconds makes 16 steps and 17 frames.
// Even the shortest clip gets 2 steps, so 3 frames.
Frames film(const Model& model, const Clip& clip) {
    const int steps = std::max(2, static_cast<int>(std::ceil(clip.seconds * kFramesPerSecond)));
    Frames frames;
    for (int i = 0; i <= steps; ++i) frames.push_back(place(model, clip.motion(static_cast<float>(i) / steps)));
    return frames;
}

Track trackOf(const Frames& frames, int node, const Property& property) {
    Track track;
    for (const auto& frame : frames) {
        const glm::vec4 value = property.read(frame[node]);
        // A quaternion and its negative are the same rotation, but blending between opposite signs
        // turns the long way round. Comparing with the last stored value, already flipped if need
        // be, keeps the whole track consistent.
        const bool takesLongWay = property.isRotation && !track.empty() && glm::dot(value, track.back()) < 0;
        track.push_back(takesLongWay ? -value : value);
    }
    return track;
}

bool staysAt(const Track& track, glm::vec4 value) {
    return std::ranges::all_of(track, [&](glm::vec4 other) { return glm::distance(other, value) < 1e-4f; });
}

// Builds the whole document on construction, so `write` has only to save it.
class Writer {
public:
    explicit Writer(const Model& source) : model(source) {
        gltf.asset.version = "2.0";
        gltf.buffers.emplace_back();
        gltf.scenes.emplace_back();
        gltf.defaultScene = 0;
        // Must come first: it gives each glTF node the same index as its model node, which the
        // skin's joints and the animation channels rely on. The skin's own node is appended later
        // and shifts none of them.
        addNodes();
        addSkin();
        addClips();
    }

    void write(const std::filesystem::path& file) {
        // The flags embed images and buffers, turn off pretty printing and choose the binary form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&gltf, file.string(), true, true, false, true)) {
            throw std::runtime_error("can't write " + file.string());
        }
    }

private:
    // Appends the elements to the shared buffer and returns the index of an accessor for them.
    // They are copied byte for byte, so `Element` must have exactly the layout that `type` and
    // `component` describe. Target 0 leaves the view's use unstated, as for keyframes and
    // matrices.
    template <class Element>
    int addAccessor(const std::vector<Element>& elements, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
                    int target = 0) {
        auto& bytes = gltf.buffers[0].data;
        auto& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = elements.size() * sizeof(Element);
        view.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(elements.data());
        bytes.insert(bytes.end(), first, first + view.byteLength);
        // Pads to a multiple of 4 so that the next view starts aligned: three 16-bit indices take
        // 6 bytes and are padded to 8. The view's length leaves the padding out.
        bytes.resize((bytes.size() + 3) / 4 * 4);

        auto& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = elements.size();
        return static_cast<int>(gltf.accessors.size()) - 1;
    }

    template <class Element>
    int addAttribute(const std::vector<Element>& elements, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        return addAccessor(elements, type, component, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    // glTF requires the bounds of positions to be stated. The list must not be empty, as the
    // bounds start from its first entry.
    int addPositions(const std::vector<vec3>& positions) {
        vec3 low = positions.front();
        vec3 high = low;
        for (const vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int index = addAttribute(positions, TINYGLTF_TYPE_VEC3);
        gltf.accessors[index].minValues = {low.x, low.y, low.z};
        gltf.accessors[index].maxValues = {high.x, high.y, high.z};
        return index;
    }

    int addMesh(const std::string& name, const Vertices& vertices, bool isSkinned) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = addPositions(vertices.positions);
        primitive.attributes["NORMAL"] = addAttribute(vertices.normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = addAttribute(vertices.colours, TINYGLTF_TYPE_VEC4);
        // Without swatches every vertex would carry the same coordinates, so they are left out.
        if (vertices.hasSwatches) primitive.attributes["TEXCOORD_0"] = addAttribute(vertices.uvs, TINYGLTF_TYPE_VEC2);
        if (isSkinned) {
            // Each vertex follows its one joint entirely; the other three slots have no weight.
            const std::vector weights(vertices.joints.size(), glm::vec4(1, 0, 0, 0));
            primitive.attributes["JOINTS_0"] =
                addAttribute(vertices.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            primitive.attributes["WEIGHTS_0"] = addAttribute(weights, TINYGLTF_TYPE_VEC4);
        }
        primitive.indices = addAccessor(vertices.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        auto& mesh = gltf.meshes.emplace_back();
        mesh.name = name;
        mesh.primitives = {primitive};
        return static_cast<int>(gltf.meshes.size()) - 1;
    }

    // The returned reference holds only until the next node is added, since `gltf.nodes` may move
    // as it grows.
    tinygltf::Node& addNode(const std::string& name, int parent) {
        auto& siblings = parent == Model::kNoParent ? gltf.scenes[0].nodes : gltf.nodes[parent].children;
        // The size before growth is the new node's index. This must precede `emplace_back`, which
        // may move the parent and leave `siblings` dangling.
        siblings.push_back(static_cast<int>(gltf.nodes.size()));
        auto& node = gltf.nodes.emplace_back();
        node.name = name;
        return node;
    }

    void addNodes() {
        // Model order puts parents before children, so a parent's glTF node already exists when a
        // child looks it up.
        for (int i = 0; i < std::ssize(model.nodes()); ++i) {
            const Model::Node& source = model.nodes()[i];
            auto& node = addNode(source.name, source.parent);
            const vec3 offset = model.restOffset(i);
            node.translation = {offset.x, offset.y, offset.z};
            // Bones give their shapes to the skinned mesh instead, and a socket has nothing to
            // draw.
            if (source.isBone || source.shape.triangles().empty()) continue;
            Vertices vertices;
            // Shapes are in model space; moving this one by -pivot puts it in the node's own
            // frame, whose origin is the pivot.
            vertices.add(source.shape.at(-source.pivot));
            node.mesh = addMesh(source.name, vertices, false);
        }
    }

    void addSkin() {
        tinygltf::Skin skin;
        Vertices vertices;
        std::vector<glm::mat4> inverseBinds;
        for (int i = 0; i < std::ssize(model.nodes()); ++i) {
            const Model::Node& node = model.nodes()[i];
            if (!node.isBone) continue;
            // A joint number is a place in `skin.joints`, not a node index, so it is read before
            // the push: if the first bone is node 3, it is joint 0. Bone shapes stay in model
            // space.
            vertices.add(node.shape, skin.joints.size());
            skin.joints.push_back(i);
            // No node is turned at rest, so undoing a bone's rest placement takes only a shift by
            // -pivot.
            inverseBinds.push_back(glm::translate(glm::mat4(1), -node.pivot));
        }
        if (skin.joints.empty()) return;
        if (skin.joints.size() > kMostJoints) throw std::length_error("a skin has too many joints");
        skin.inverseBindMatrices = addAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
        gltf.skins = {skin};
        auto& node = addNode(std::string(Model::kSkinName), Model::kNoParent);
        node.mesh = addMesh(node.name, vertices, true);
        node.skin = 0;
    }

    int addTimes(float seconds, size_t count) {
        // Channels with the same length and key count share one list of times.
        const auto [entry, isNew] = timeAccessors.try_emplace({seconds, count});
        if (isNew) {
            std::vector<float> times(count);
            // Dividing first makes the last factor exactly 1, so the last time equals `seconds`
            // and the stated maximum. `count` must be at least 2.
            for (size_t i = 0; i < count; ++i) times[i] = seconds * (static_cast<float>(i) / (count - 1));
            entry->second = addAccessor(times, TINYGLTF_TYPE_SCALAR);
            // glTF requires bounds on keyframe times; `back()` is the accessor just added.
            gltf.accessors.back().minValues = {0};
            gltf.accessors.back().maxValues = {seconds};
        }
        return entry->second;
    }

    void addChannel(size_t clip, int node, const Property& property, Track track) {
        // A still track needs only its two end keys. `film` gives at least 3 frames, so this
        // always shortens it.
        if (staysAt(track, track.front())) track.resize(2);
        auto& animation = gltf.animations[clip];
        auto& channel = animation.channels.emplace_back();
        // Taken before the sampler is appended, so it is the index that sampler will get.
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = node;
        channel.target_path = property.path;
        auto& sampler = animation.samplers.emplace_back();
        sampler.input = addTimes(model.clips()[clip].seconds, track.size());
        sampler.output = property.isRotation
                             ? addAccessor(track, TINYGLTF_TYPE_VEC4)
                             : addAccessor(std::vector<vec3>(track.begin(), track.end()), TINYGLTF_TYPE_VEC3);
    }

    void addClips() {
        // All clips are sampled before any channel is written, because whether a property needs
        // channels depends on every clip.
        std::vector<Frames> films;
        for (const Clip& clip : model.clips()) {
            films.push_back(film(model, clip));
            auto& animation = gltf.animations.emplace_back();
            animation.name = clip.name;
            // glTF animations have no looping flag of their own, so it travels as extra data.
            animation.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(clip.loops)}});
        }
        for (int node = 0; node < std::ssize(model.nodes()); ++node) {
            for (const Property& property : kProperties) {
                const glm::vec4 rest = property.read({model.restOffset(node)});
                const auto rests = [&](const Frames& frames) { return staysAt(trackOf(frames, node, property), rest); };
                // Skipped only if it rests in every clip. If one of two clips turns a head, both
                // get a rotation channel, and the still one holds the head at rest with two keys.
                // A model without clips gets no channels.
                if (std::ranges::all_of(films, rests)) continue;
                for (size_t clip = 0; clip < films.size(); ++clip) {
                    addChannel(clip, node, property, trackOf(films[clip], node, property));
                }
            }
        }
    }

    // Only a reference, so the model must outlive the writer.
    const Model& model;
    tinygltf::Model gltf;
    // Accessor index by clip length and number of keys.
    std::map<std::pair<float, size_t>, int> timeAccessors;
};

}  // namespace

void writeGlb(const Model& model, const std::filesystem::path& file) {
    Writer(model).write(file);
}

}  // namespace art::model
