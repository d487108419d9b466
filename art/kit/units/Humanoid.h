#pragma once

#include <optional>

#include "kit/model/Kit.h"

namespace art::model {

/// Where the joints of the one humanoid rig rest: 40 units tall, on the origin, facing +z. Limbs are the right ones.
namespace joint {

constexpr vec3 kHips{0, 14.5f, 0};
constexpr vec3 kChest{0, 17, 0};
constexpr vec3 kNeck{0, 26.5f, 0};
constexpr vec3 kShoulder{7.5f, 24.5f, 0};
constexpr vec3 kElbow{9, 18.5f, 0};
constexpr vec3 kHand{10.5f, 11.5f, 0};  ///< The middle of the fist. What a hand holds points along +z.
constexpr vec3 kHip{3.6f, 14, 0};
constexpr vec3 kKnee{3.8f, 8.5f, 0};
constexpr vec3 kAnkle{4, 3, 0};

}  // namespace joint

/// Where a hand or a foot is, and how it is turned.
struct Goal {
    vec3 place;
    vec3 turn;

    constexpr Goal mirrored() const { return {mirrorPoint(place), mirrorAngles(turn)}; }
};

/// A pose of the humanoid rig. Hands are placed as if the chest were at rest, and go along with it; feet stay where
/// they are put, whatever the hips do. `travel` and `tumble` then move the whole figure, turning it about its hips.
struct Stance {
    vec3 travel;
    vec3 tumble;
    vec3 shift{0, -0.8f, 0};  ///< Of the hips.
    vec3 hips;
    vec3 chest{4, 0, 0};
    vec3 head{-6, 0, 0};
    Goal leftHand{{-11, 14.5f, 3}, {-30, 0, 0}};
    Goal rightHand{{11, 14.5f, 3}, {-40, 10, 0}};
    Goal leftFoot{{-4.8f, 3, 2}, {0, -10, 0}};
    Goal rightFoot{{4.8f, 3, -2}, {0, 14, 0}};

    operator Pose() const;
    Stance mirrored() const;
};

/// The hands that a prop keeps busy.
struct Carry {
    std::optional<Goal> left;
    std::optional<Goal> right;
    bool neverLetsGo = false;  ///< Also while shocked, falling, burning or crawling.

    Stance operator()(Stance stance) const;
};

/// The bones, with nothing on them. Each name of a limb's bone ends in "L" or "R".
Model humanoidRig();

/// Puts a shape on the right bone of a pair such as "Arm", and its mirror image on the left one.
void addPair(Model& model, const std::string& bone, const Shape& right);

}  // namespace art::model
