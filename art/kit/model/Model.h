#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Oven.h"
#include "kit/model/Clip.h"
#include "kit/model/Shape.h"

namespace art::model {

/// Two bones that bend so that a third, the limb's end, gets where a pose wants it.
struct Limb {
    std::string end;     ///< A pose moves and turns this bone in the anchor's frame, not its parent's.
    std::string anchor;  ///< Empty for the model itself, which keeps a foot planted whatever the hips do.
    float fold = 1;      ///< 1 folds like a knee, -1 like an elbow.
    float splay = 0;     ///< How much the middle joint points along x.
};

/// How shade is baked into a model's colours.
struct Occlusion {
    float reach = 9;        ///< Only things nearer than this cast shade.
    float strength = 0.6f;  ///< How dark a wholly hidden spot gets; 0 bakes nothing.
    bool onGround = true;   ///< The plane y = 0 casts shade too.
};

/// A tree of named nodes with shapes and clips. All places and shapes are given in the model's own space, and at rest
/// no node is turned. A parent is named, and comes first; an empty name is the model itself.
class Model {
public:
    static constexpr int kNoParent = -1;
    /// The node that holds the skinned mesh.
    static constexpr std::string_view kSkinName = "Body";

    struct Node {
        std::string name;
        int parent = kNoParent;
        vec3 pivot;
        bool isBone = false;
        Shape shape;  ///< A bone's share of the skinned mesh, or any other node's own mesh.
    };

    /// A node with a mesh of its own, which the game can move, hide or take off.
    Model& part(const std::string& name, const Shape& shape, vec3 pivot = {}, std::string_view parent = {});
    /// An empty node that marks a place.
    Model& socket(const std::string& name, vec3 place, std::string_view parent = {});
    /// A joint of the one skinned mesh, and the shape that follows it.
    Model& bone(const std::string& name, vec3 pivot, std::string_view parent = {}, const Shape& shape = {});
    /// Adds to the shape of a bone or a part.
    Model& add(std::string_view node, const Shape& shape);
    Model& limb(const Limb& limb);
    /// Replaces a clip of the same name.
    Model& clip(const Clip& clip);
    /// Puts a motion on top of every clip so far, about `perSecond` times a second but a whole number of times in each.
    Model& overlay(const Motion& motion, float perSecond);
    Model& shade(const Occlusion& occlusion);

    /// A larger or smaller copy, clips included.
    Model scaled(float factor) const;

    /// Bakes the shade and writes the .glb file for a resource path such as "Models/Units/Soldier".
    void save(const Oven& oven, std::string_view resourcePath) const;

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<Limb>& limbs() const { return limbs_; }
    const std::vector<Clip>& clips() const { return clips_; }
    const Occlusion& occlusion() const { return occlusion_; }
    /// These two throw for a name that is not there.
    const Clip& clipNamed(std::string_view name) const;
    int indexOf(std::string_view node) const;
    /// Where a node rests in its parent's frame.
    vec3 restOffset(int node) const;

private:
    Model& addNode(const std::string& name, std::string_view parent, vec3 pivot, bool isBone, const Shape& shape);

    std::vector<Node> nodes_;
    std::vector<Limb> limbs_;
    std::vector<Clip> clips_;
    Occlusion occlusion_;
};

}  // namespace art::model
