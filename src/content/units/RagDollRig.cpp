/*
 * Builds the limb list of a humanoid rag doll and hands it with the mass to engine::fitRagDoll.
 * Constant tables give each limb its bone, radius and joint limits, and the cut decides which
 * tables are joined. The bone names have to match those of the model under the root.
 */
#include "content/units/RagDollRig.h"

#include <vector>

#include "engine/physics/RagDoll.h"

namespace arkon::content {
namespace {

using engine::JointLimits;
using engine::RagDollLimb;

constexpr JointLimits kWaist = JointLimits::ball(25, 20);
constexpr JointLimits kNeck = JointLimits::ball(30, 45);
constexpr JointLimits kShoulder = JointLimits::ball(110, 40);
// Elbows and knees are hinges that bend to opposite sides, so the signs of the two ranges are
// mirrored.
constexpr JointLimits kElbow = JointLimits::hinge(-120, 0);
constexpr JointLimits kHip = JointLimits::ball(60, 20);
constexpr JointLimits kKnee = JointLimits::hinge(0, 120);

// Sized for the rig of a figure 40 units tall.
const RagDollLimb kPelvis{.bone = "Hips", .toward = "Chest", .radius = 4.5f, .weight = 3};

// The head has no further bone to aim at, so it gives a reach instead; the shins do the same.
const std::vector<RagDollLimb> kUpperHalf{
    {.bone = "Chest", .toward = "Head", .radius = 5.5f, .weight = 4, .limits = kWaist},
    {.bone = "Head", .reach = {0, 11, 0}, .radius = 6, .weight = 2, .limits = kNeck},
    {.bone = "ArmL", .toward = "ForearmL", .radius = 2.5f, .limits = kShoulder},
    {.bone = "ArmR", .toward = "ForearmR", .radius = 2.5f, .limits = kShoulder},
    {.bone = "ForearmL", .toward = "HandL", .radius = 3, .limits = kElbow},
    {.bone = "ForearmR", .toward = "HandR", .radius = 3, .limits = kElbow},
};

const std::vector<RagDollLimb> kLegs{
    {.bone = "ThighL", .toward = "ShinL", .radius = 3, .weight = 1.5f, .limits = kHip},
    {.bone = "ThighR", .toward = "ShinR", .radius = 3, .weight = 1.5f, .limits = kHip},
    {.bone = "ShinL", .reach = {0, -6.5f, 1}, .radius = 3.2f, .weight = 1.5f, .limits = kKnee},
    {.bone = "ShinR", .reach = {0, -6.5f, 1}, .radius = 3.2f, .weight = 1.5f, .limits = kKnee},
};

}  // namespace

void addHumanoidRagDoll(engine::SceneObject& root, float mass, RagDollCut cut) {
    std::vector<RagDollLimb> limbs;
    // Whole passes both tests and gets 1 + 4 + 6 = 11 limbs; a lower half gets 5 and an upper half
    // 6, with the chest first.
    if (cut != RagDollCut::UpperHalf) {
        limbs.push_back(kPelvis);
        limbs.insert(limbs.end(), kLegs.begin(), kLegs.end());
    }
    if (cut != RagDollCut::LowerHalf) limbs.insert(limbs.end(), kUpperHalf.begin(), kUpperHalf.end());
    engine::fitRagDoll(root, limbs, mass);
}

}  // namespace arkon::content
