/*
 * Defines the skeleton that humanoid models are built on, and turns a `Stance` into offsets for
 * its bones. Hands and feet are given as goals, and the limbs declared in `humanoidRig` bend the
 * arms and legs to reach them. A `Carry` replaces hand goals while the stance is still a `Stance`,
 * so it has to be applied before the conversion to `Pose`.
 */
#include "kit/units/Humanoid.h"

namespace art::model {

Stance::operator Pose() const {
    Pose pose;
    pose.move("Root", travel).turn("Root", tumble).move("Hips", shift).turn("Hips", hips);
    pose.turn("Chest", chest).turn("Head", head);
    // Goals are positions in the figure's space, while a pose holds offsets from rest. The default
    // left hand at (-11, 14.5, 3) rests at (-10.5, 11.5, 0), so it moves by (-0.5, 3, 3).
    const auto reach = [&](const std::string& bone, const Goal& goal, vec3 rest) {
        pose.move(bone, goal.place - rest).turn(bone, goal.turn);
    };
    reach("HandL", leftHand, mirrorPoint(joint::kHand));
    reach("HandR", rightHand, joint::kHand);
    reach("FootL", leftFoot, mirrorPoint(joint::kAnkle));
    reach("FootR", rightFoot, joint::kAnkle);
    return pose;
}

// Besides being mirrored, the goals change sides; otherwise the left hand would be sent across to
// the right.
Stance Stance::mirrored() const {
    return {.travel = mirrorPoint(travel),
            .tumble = mirrorAngles(tumble),
            .shift = mirrorPoint(shift),
            .hips = mirrorAngles(hips),
            .chest = mirrorAngles(chest),
            .head = mirrorAngles(head),
            .leftHand = rightHand.mirrored(),
            .rightHand = leftHand.mirrored(),
            .leftFoot = rightFoot.mirrored(),
            .rightFoot = leftFoot.mirrored()};
}

// A hand without a goal of its own keeps the one from the stance. `neverLetsGo` is not looked at
// here; `addInfantryClips` acts on it.
Stance Carry::operator()(Stance stance) const {
    stance.leftHand = left.value_or(stance.leftHand);
    stance.rightHand = right.value_or(stance.rightHand);
    return stance;
}

Model humanoidRig() {
    using namespace joint;
    Model rig;
    rig.bone("Root", kHips).bone("Hips", kHips, "Root").bone("Chest", kChest, "Hips").bone("Head", kNeck, "Chest");
    for (const float sign : {-1.f, 1.f}) {
        const std::string side = sign < 0 ? "L" : "R";
        const vec3 flip(sign, 1, 1);
        rig.bone("Arm" + side, kShoulder * flip, "Chest")
            .bone("Forearm" + side, kElbow * flip, "Arm" + side)
            .bone("Hand" + side, kHand * flip, "Forearm" + side)
            .limb({.end = "Hand" + side, .anchor = "Chest", .fold = -1, .splay = 0.7f * sign});
        // The thigh hangs on the hips, but the foot's goal is anchored to the root, so planted
        // feet stay put when the hips shift or turn.
        rig.bone("Thigh" + side, kHip * flip, "Hips")
            .bone("Shin" + side, kKnee * flip, "Thigh" + side)
            .bone("Foot" + side, kAnkle * flip, "Shin" + side)
            .limb({.end = "Foot" + side, .anchor = "Root", .fold = 1, .splay = 0.15f * sign});
    }
    return rig;
}

void addPair(Model& model, const std::string& bone, const Shape& right) {
    model.add(bone + "R", right).add(bone + "L", right.mirrored());
}

}  // namespace art::model
