/*
 * Checks the baked models against glTF rules and the game's own limits, and pairs unit models with
 * their icons. A Glb loads its file when constructed, and check() then goes through the parsed
 * model. Buffer layout comes first, because read() later follows raw pointers over ranges that
 * only checkLayout has proved to lie inside the buffers. The node tree, surfaces, skins and clips
 * come after it, all fetching their numbers through read() or readBounded().
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "kit/units/UnitNames.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMostJoints = 24;
constexpr double kTolerance = 5e-4;

using Values = std::vector<glm::dvec4>;

fs::path resourceFolder() {
    // On Linux this link leads to the running binary, so the resources are found from any working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

template <class Number>
double readNumber(const unsigned char* bytes) {
    Number number{};
    // Buffer bytes may not be aligned for Number, and reading them through a cast pointer would be
    // undefined; a copy has no such demand.
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

/// A baked model, with the checks of what glTF 2.0 and the game ask of it. A bad index throws.
class Glb {
public:
    explicit Glb(const fs::path& file) {
        std::string errors;
        std::string warnings;
        // A constructor can't hold gtest's fatal assertions, so a failed load is only recorded.
        // check() still runs, and on an empty model it throws at the scene lookup.
        EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &errors, &warnings, file.string()));
        EXPECT_EQ(errors + warnings, "");
        EXPECT_EQ(gltf.asset.version, "2.0");
        // A GLB's chunks are padded to four bytes, so the whole file is a multiple of four long.
        EXPECT_EQ(fs::file_size(file) % 4, 0U);
    }

    void check() const {
        // An ASSERT inside checkLayout leaves only checkLayout. The wrapper makes check() stop as
        // well, before any reader follows a bad offset.
        for (const auto& accessor : gltf.accessors) ASSERT_NO_FATAL_FAILURE(checkLayout(accessor));
        checkTree();
        for (const auto& node : gltf.nodes) {
            if (node.mesh < 0) continue;
            SCOPED_TRACE(node.name);
            for (const auto& primitive : gltf.meshes.at(node.mesh).primitives) {
                checkSurface(primitive);
                // Joint attributes and a skin come together or not at all.
                ASSERT_EQ(primitive.attributes.contains("JOINTS_0"), node.skin >= 0);
                if (node.skin >= 0) checkSkin(primitive, gltf.skins.at(node.skin));
            }
        }
        for (const auto& clip : gltf.animations) checkClip(clip);
    }

private:
    static size_t componentSize(const tinygltf::Accessor& accessor) {
        return tinygltf::GetComponentSizeInBytes(accessor.componentType);
    }

    /// The first four components of each element.
    Values read(int index) const {
        const auto& accessor = gltf.accessors.at(index);
        const auto& view = gltf.bufferViews.at(accessor.bufferView);
        // at() guards only the first byte; the elements after it rely on checkLayout having
        // passed.
        const unsigned char* first = &gltf.buffers.at(view.buffer).data.at(view.byteOffset + accessor.byteOffset);
        const size_t size = componentSize(accessor);
        // Types other than float are told apart by size alone and come back as the unsigned
        // integers stored, without glTF's normalising: a byte of 255 reads as 255, not 1.
        const auto number = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? readNumber<float>
                            : size == 1                                             ? readNumber<uint8_t>
                            : size == 2                                             ? readNumber<uint16_t>
                                                                                    : readNumber<uint32_t>;
        const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
        const size_t stride = accessor.ByteStride(view);
        // Elements start at zero, so a three-component normal has w = 0 and its four-component
        // length is still right.
        Values values(accessor.count);
        for (size_t i = 0; i < values.size(); ++i) {
            for (int c = 0; c < components; ++c) values[i][c] = number(first + i * stride + c * size);
        }
        return values;
    }

    /// Reads an accessor that has to state its least and greatest values.
    Values readBounded(int index) const {
        Values values = read(index);
        const auto& accessor = gltf.accessors.at(index);
        for (int c = 0; c < tinygltf::GetNumComponentsInType(accessor.type); ++c) {
            // minmax returns the whole element that holds the extreme, hence the [c] on the
            // results. The stated bounds are doubles and are narrowed to float before the exact
            // comparison; a missing bound throws at at(c).
            const auto [least, most] = std::ranges::minmax(values, {}, [c](const glm::dvec4& v) { return v[c]; });
            EXPECT_EQ(static_cast<float>(accessor.minValues.at(c)), least[c]);
            EXPECT_EQ(static_cast<float>(accessor.maxValues.at(c)), most[c]);
        }
        return values;
    }

    static bool areUnit(const Values& values) {
        return std::ranges::all_of(values,
                                   [](const glm::dvec4& v) { return std::abs(glm::length(v) - 1) < kTolerance; });
    }

    void checkLayout(const tinygltf::Accessor& accessor) const {
        const auto& view = gltf.bufferViews.at(accessor.bufferView);
        const size_t element = componentSize(accessor) * tinygltf::GetNumComponentsInType(accessor.type);
        const size_t stride = accessor.ByteStride(view);
        // Vertex attributes must start and step on four-byte boundaries, other data on the size of
        // its component.
        const size_t alignment = view.target == TINYGLTF_TARGET_ARRAY_BUFFER ? 4 : componentSize(accessor);
        // Must come before the next check, where count - 1 would wrap round for an empty accessor.
        // It also lets checkClip call front() and back().
        ASSERT_GT(accessor.count, 0U);
        // The last element needs its own bytes but not a full stride: three elements of 12 bytes
        // at stride 16 take 2 * 16 + 12 = 44.
        ASSERT_LE(accessor.byteOffset + stride * (accessor.count - 1) + element, view.byteLength);
        ASSERT_LE(view.byteOffset + view.byteLength, gltf.buffers.at(view.buffer).data.size());
        EXPECT_EQ((view.byteOffset + accessor.byteOffset) % alignment, 0U);
        EXPECT_EQ(stride % alignment, 0U);
    }

    void checkTree() const {
        std::vector<int> nodes = gltf.scenes.at(gltf.defaultScene).nodes;
        // The list grows while it is walked, children behind parents. A cycle would feed it for
        // ever, so the walk ends once it holds more entries than the model has nodes, and the size
        // check below then fails.
        for (size_t i = 0; i < nodes.size() && nodes.size() <= gltf.nodes.size(); ++i) {
            const auto& children = gltf.nodes.at(nodes[i]).children;
            nodes.insert(nodes.end(), children.begin(), children.end());
        }
        std::set<std::string> names;
        for (const int node : nodes) names.insert(gltf.nodes.at(node).name);
        EXPECT_EQ(nodes.size(), gltf.nodes.size()) << "Every node hangs in the scene, once";
        // Also catches a node reached twice while another is never reached: the sizes above would
        // agree, but there would be too few names.
        EXPECT_EQ(names.size(), gltf.nodes.size()) << "Nodes are found by name";
    }

    void checkSurface(const tinygltf::Primitive& primitive) const {
        const Values positions = readBounded(primitive.attributes.at("POSITION"));
        for (const auto& [name, index] : primitive.attributes) {
            // With equal counts, an index that fits the positions fits the normals too.
            ASSERT_EQ(gltf.accessors.at(index).count, positions.size()) << name;
        }
        const Values normals = read(primitive.attributes.at("NORMAL"));
        EXPECT_TRUE(areUnit(normals));
        EXPECT_TRUE(std::ranges::all_of(read(primitive.attributes.at("COLOR_0")), [](const glm::dvec4& colour) {
            return colour == glm::clamp(colour, 0.0, 1.0);
        }));

        const Values indices = read(primitive.indices);
        ASSERT_EQ(indices.size() % 3, 0U);
        int insideOut = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto at = [&](const Values& values, size_t corner) {
                // Throws when an index points past the last vertex. A double holds any 32-bit
                // index exactly.
                return glm::dvec3(values.at(static_cast<size_t>(indices[i + corner].x)));
            };
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); with normals of
            // (0,0,1) the dot product is 3.
            const glm::dvec3 outward =
                glm::cross(at(positions, 1) - at(positions, 0), at(positions, 2) - at(positions, 0));
            // Written as a negated >= so that NaN counts as a fault, while a triangle without area
            // gives 0 and passes.
            if (!(glm::dot(outward, at(normals, 0) + at(normals, 1) + at(normals, 2)) >= 0)) ++insideOut;
        }
        EXPECT_EQ(insideOut, 0) << "Triangles are wound against their normals";
    }

    void checkSkin(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin) const {
        EXPECT_LE(skin.joints.size(), kMostJoints);
        EXPECT_EQ(gltf.accessors.at(skin.inverseBindMatrices).count, skin.joints.size());
        // All four slots must name a real joint, even those with no weight: with 20 joints the
        // highest index allowed is 19.
        EXPECT_TRUE(std::ranges::all_of(read(primitive.attributes.at("JOINTS_0")), [&](const glm::dvec4& joints) {
            return std::max({joints.x, joints.y, joints.z, joints.w}) < static_cast<double>(skin.joints.size());
        }));
        EXPECT_TRUE(std::ranges::all_of(read(primitive.attributes.at("WEIGHTS_0")), [](const glm::dvec4& weights) {
            // Comparing with the absolute values rejects negative weights, which could otherwise
            // still add up to 1.
            return weights == glm::abs(weights) && std::abs(glm::dot(weights, glm::dvec4(1)) - 1) < kTolerance;
        }));
    }

    void checkClip(const tinygltf::Animation& clip) const {
        constexpr double kVisibleJump = 0.01;
        EXPECT_FALSE(clip.channels.empty()) << clip.name;
        std::set<std::pair<int, std::string>> targets;
        for (const auto& channel : clip.channels) {
            SCOPED_TRACE(clip.name + ": " + gltf.nodes.at(channel.target_node).name + " " + channel.target_path);
            // A node's property may be driven by one channel only; a second insert of the same
            // pair returns false.
            EXPECT_TRUE(targets.emplace(channel.target_node, channel.target_path).second);
            const auto& sampler = clip.samplers.at(channel.sampler);
            const Values times = readBounded(sampler.input);
            const Values values = read(sampler.output);
            // One value per key, which rules out cubic splines with their three.
            ASSERT_EQ(times.size(), values.size());
            EXPECT_GE(times.front().x, 0);
            // Looks for a neighbouring pair that fails to rise, so equal times are refused too.
            EXPECT_TRUE(std::ranges::adjacent_find(times, [](auto& a, auto& b) { return a.x >= b.x; }) == times.end());

            double jump = glm::distance(values.front(), values.back());
            if (channel.target_path == "rotation") {
                EXPECT_TRUE(areUnit(values));
                // q and -q are the same rotation. From (0,0,0,1) to (0,0,0,-1) the plain distance
                // is 2, yet nothing moves, so the nearer of the two signs counts.
                jump = std::min(jump, glm::distance(values.front(), -values.back()));
            }
            if (clip.extras.Get("loop").Get<bool>()) {
                EXPECT_LT(jump, kVisibleJump) << "The loop doesn't close";
            }
        }
    }

    tinygltf::Model gltf;
};

TEST(BakedModels, AreValidGltfWithOutwardFacesAndClosedLoops) {
    int models = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resourceFolder())) {
        if (entry.path().extension() != ".glb") continue;
        SCOPED_TRACE(entry.path().string());
        // A throw from a bad index ends the whole test, whereas a failed assertion lets the walk
        // go on to the next model.
        Glb(entry.path()).check();
        ++models;
    }
    // Without this, a folder with no models would pass unchecked.
    EXPECT_GT(models, 0);
}

/// The icon of a unit model, by the name that the game gives the unit.
fs::path iconOf(const std::string& model) {
    return resourceFolder() / kUnitIconFolder / (std::string(gameUnitName(model)) + ".png");
}

TEST(BakedModels, EveryUnitHasAnIcon) {
    int units = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(resourceFolder() / "Models/Units")) {
        const std::string unit = entry.path().stem().string();
        EXPECT_TRUE(fs::is_regular_file(iconOf(unit))) << unit << " has no icon at " << iconOf(unit).string();
        ++units;
    }
    EXPECT_GT(units, 0);
}

}  // namespace
