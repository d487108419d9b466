// What is left of a soldier who is cut or melted.

#include <algorithm>

#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

constexpr Paint kSlime{0x8cf03a, 0.6f};
// Decides where the body is divided: legs() keeps these bones' shapes and torso() keeps the
// others, so a shape goes to one of them and not to both. A bone whose name is not listed counts
// as upper.
const std::vector<std::string> kLowerBones{"Hips", "ThighL", "ShinL", "FootL", "ThighR", "ShinR", "FootR"};

bool isLower(const std::string& bone) {
    return std::ranges::count(kLowerBones, bone) > 0;
}

/// A cartoon joint of ham, facing up from the origin.
Shape stump() {
    // Starts slightly below the origin, so its edge is sunk into the body it sits on.
    return lathe({{5.3f, -0.6f}, {4.2f, 0.8f}, {1.3f, 1, kBone}, {1.2f, 3.4f}, {2, 4.6f}, {0, 5.4f}}, kFlesh, 6);
}

/// The humanoid rig, wearing what `keep` leaves of each of the soldier's shapes.
Model whatIsLeft(const std::function<Shape(const Model::Node&)>& keep) {
    const Model whole = soldier();
    Model model = humanoidRig();
    // Only shapes are carried over, matched by bone name, so the rig needs a bone for each of the
    // soldier's.
    for (const Model::Node& node : whole.nodes()) {
        if (node.isBone) model.add(node.name, keep(node));
    }
    return model;
}

Model legs() {
    // An empty shape leaves the bone itself in the rig, so clips made for a whole soldier can
    // still pose it.
    Model model = whatIsLeft([](const Model::Node& node) { return isLower(node.name) ? node.shape : Shape(); });
    model.add("Hips", stump().at(joint::kChest)).socket("Blood", joint::kChest + kUp, "Hips");
    // The game plays this at two and a half times its speed while the legs walk on at their soldier's pace. At three
    // strides' length a planted foot keeps still at 50 units a second, near a plain soldier's.
    return model.clip(gaitClip("run", 3 * kStrideSeconds, running));
}

/// Upright on the ground, with the stump `height` above it.
Stance propped(float height, float lean, const Goal& left, const Goal& right) {
    // The stump sits at the chest joint, so the body is lowered by that joint's height less
    // `height`. The head turns against the lean to keep looking ahead.
    return {.travel = {0, height - joint::kChest.y, 0},
            .shift = {},
            .chest = {lean, 0, 0},
            .head = {-lean, 0, 0},
            .leftHand = left,
            .rightHand = right};
}

Stance walkingOnHands(float phase) {
    const auto step = [](float own) {
        // For half of its cycle the hand stays down at 14 and moves back from 10 to -2, pushing
        // him on; in the other half it lifts by up to 4 and returns. The hands run half a cycle
        // apart, so one is down while the other swings.
        return Goal{{10, 14 + 4 * std::max(-wave(own), 0.f), 4 + 6 * wave(own + 0.25f)}};
    };
    Stance stance = propped(6.5f + 1.2f * wave(2 * phase), 14, step(phase + 0.5f).mirrored(), step(phase));
    stance.chest += vec3(0, -12 * wave(phase + 0.25f), 7 * wave(phase));
    return stance;
}

Stance draggingItself(float phase) {
    Stance stance = crawling(phase);
    stance.travel.z -= 8;
    return stance;
}

Model torso() {
    Model model = whatIsLeft([](const Model::Node& node) { return isLower(node.name) ? Shape() : node.shape; });
    // The same stump as on the legs, turned over at the same joint.
    model.add("Chest", stump().turned({180, 0, 0}).at(joint::kChest)).socket("Blood", joint::kChest - kUp, "Chest");
    model.clip(gaitClip("crawl", 0.9f, draggingItself)).clip(gaitClip("run", 0.55f, walkingOnHands));

    // Both blows land as their clips end.
    const Goal support{{-10, 16, 2}};
    // The left hand keeps this support in every key of "attack", so he stays propped on it while
    // the right hand strikes.
    const Stance sitting = propped(4.5f, 6, support, support.mirrored());
    model.clip(once("attack", 0.7f,
                    {{0, sitting},
                     {0.65f, propped(7, -18, support, {{12, 35, -5}})},
                     {0.92f, propped(5, 24, support, {{5, 28, 13}}), Ease::Strike},
                     {1, propped(4.5f, 20, support, {{5, 26, 12}})}}));
    // A changed copy of a crawling pose. "attackCrawl" begins and ends on the crawl's pose at
    // phase 0, so it can follow the crawl and lead back to it without a jump.
    Stance rearing = draggingItself(0.25f);
    rearing.chest.x = -48;
    rearing.head.x = -25;
    rearing.rightHand = {{11, 34, -7}};
    model.clip(once(
        "attackCrawl", 0.7f,
        {{0, draggingItself(0)}, {0.68f, rearing}, {0.94f, draggingItself(0), Ease::Strike}, {1, draggingItself(0)}}));
    return model.shade({.onGround = false});
}

Model melting() {
    Model model = whatIsLeft([](const Model::Node& node) {
        if (!isLower(node.name) && node.name != "Chest") return node.shape;
        return node.shape.painted([](const Corner& corner) {
            // All slime up to a height of 12, none from 23, and an even mix at 17.5. It works on
            // each corner, so the edge runs smoothly across bones.
            const float eaten = 1 - glm::smoothstep(12.f, 23.f, corner.position.y);
            return corner.paint.mixed(kSlime, eaten);
        });
    });
    const Shape puddle =
        lathe({{13, 0}, {11, 1.2f}, {0, 1.6f}}, kSlime, 10) + dome(2.6f, kSlime.shaded(1.2f), 5).at({8, 1, 0}).ring(3);
    model.part("Puddle", puddle.scaled({1, 1, 1.2f}));
    return model.clip(once("disolve", 3.3f, [](float phase) {
        // Sinking ends at 0.8 but toppling starts at 0.72, so he is already falling forward as the
        // legs disappear. At phase 0.4 he has sunk halfway, by 6.
        const float sunk = glm::smoothstep(0.f, 0.8f, phase);
        const float toppled = glm::smoothstep(0.72f, 1.f, phase);
        Stance wading = panicking(glm::fract(phase * 3));
        wading.travel.y = -12 * sunk;
        // The weights add up to one, so the panic fades out exactly as the crawl fades in.
        Pose pose = Pose(wading) * (1 - toppled) + Pose(draggingItself(0)) * toppled;
        // Stops at 0.02, because a scale of zero has no inverse.
        const vec3 left(std::max(1 - sunk, 0.02f));
        // The puddle spreads until the middle of the clip and has shrunk back to 0.05 at its end.
        return pose.scale("ThighL", left).scale("ThighR", left).scale("Puddle", vec3(0.05f + wave(phase / 2)));
    }));
}

/// The right half of a shape that lies across x = 0, with the cut closed.
Shape rightHalf(const Shape& shape) {
    const Shape half = shape.cut({}, -kRight);
    // The lid is the half itself, mirrored and pressed to a twenty-fifth of its width, so its
    // outline fits the cut whatever the shape.
    const Shape inside = half.mirrored().scaled({0.04f, 1, 1});
    return half + inside.painted(kFlesh).smoothed();
}

Model halves() {
    const Model whole = soldier();
    const auto shapeOf = [&](const std::string& bone) { return whole.nodes()[whole.indexOf(bone)].shape; };
    const Shape skeleton =
        ball(3.2f, kBone, 5).at(kHeadCentre) + box({2, 1.2f, 6}, kBone).row(3, {0, 2.6f, 0}).at({0, 19.5f, 0});

    Model model;
    model.bone("Root", {});
    for (const float sign : {-1.f, 1.f}) {
        const std::string side = sign < 0 ? "L" : "R";
        // Takes the right side's shape and pivot and flips both across x for the left. An empty
        // parent stands for the root.
        const auto bone = [&](const std::string& name, vec3 pivot, const std::string& parent, const Shape& right) {
            model.bone(name + side, pivot * vec3(sign, 1, 1), parent.empty() ? "Root" : parent + side,
                       right.scaled({sign, 1, 1}));
        };
        // The pivot is on the ground, 6 out from the middle, so a half tips over there instead of
        // about its hip.
        bone("Half", {6, 0, 0}, "", {});
        bone("Hips", joint::kHips + 3.f * kRight, "Half", rightHalf(shapeOf("Hips")));
        // The head goes into the chest's shape, and the limbs below are likewise single pieces, so
        // only the bones made here can move.
        bone("Chest", joint::kChest + 3.f * kRight, "Hips",
             rightHalf(shapeOf("Chest") + shapeOf("Head")) + skeleton.scaled({0.3f, 1, 1}));
        bone("Arm", joint::kShoulder, "Chest", shapeOf("ArmR") + shapeOf("ForearmR") + shapeOf("HandR"));
        bone("Thigh", joint::kHip, "Hips", shapeOf("ThighR") + shapeOf("ShinR") + shapeOf("FootR"));
    }
    const auto parted = [](float degrees) {
        // The other turns grow in step with the fall: at 86 degrees the arms have turned about
        // 105.
        const float share = degrees / 90;
        return Pose()
            .turn("HalfR", {0, -40 * share, -degrees})
            .turn("HalfL", {0, -40 * share, degrees})
            .turn("ArmR", {-110 * share, 0, 0})
            .turn("ArmL", {110 * share, 0, 0})
            .turn("ThighR", {-25 * share, 0, 0})
            .turn("ThighL", {25 * share, 0, 0});
    };
    // The halves fall to 86 degrees, bounce back to 76 and come to rest at 86.
    model.clip(once("split", 1.1f,
                    {{0, {}},
                     {0.25f, parted(9), Ease::Settle},
                     {0.7f, parted(86), Ease::Strike},
                     {0.84f, parted(76), Ease::Settle},
                     {1, parted(86), Ease::Strike}}));
    return model.shade({.strength = 0.35f});
}

}  // namespace

void art::bake(const Oven& oven) {
    legs().save(oven, "Models/Remains/Legs");
    torso().save(oven, "Models/Remains/Torso");
    melting().save(oven, "Models/Remains/Melting");
    halves().save(oven, "Models/Remains/Halves");
}
