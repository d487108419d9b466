#pragma once

#include "kit/units/Gaits.h"
#include "kit/units/InfantryClips.h"

/// The body that all foot soldiers share, and the pieces that more than one kind wears.
namespace art::model {

struct Uniform {
    Paint colour;  ///< The kind's signature, worn on the shoulders and the chest.
    Paint cloth = kDarkSteel;
    Paint armour = kSteel;
    Paint gloves = kEnemyAccent;
    float girth = 1;  ///< Widens the trunk.
};

constexpr Uniform kSoldierUniform{.colour = {0xe23a2a}, .gloves = kChrome};

/// The middle of the head.
constexpr vec3 kHeadCentre{0, 31.5f, 0.5f};
/// Where a pack touches the back.
constexpr vec3 kBack{0, 22, -5};

/// The humanoid rig in uniform, still without a head.
Model trooper(const Uniform& uniform);

/// A face with glowing eyes behind a dark mask.
Shape maskedHead(Paint skin = kSkin, Paint eyes = kEnemyGlow);
/// Two slanted eyes, in their place on the head.
Shape angryEyes(Paint paint = kEnemyGlow);
/// A round helmet with a brim, in its place on the head.
Shape helmet(Paint paint, Paint brim);
Shape soldierHelmet();

/// The plain soldier, unarmed and without clips. He also crews machines, and all remains are his.
Model soldier();

/// The resource path of a unit model's icon.
std::string iconPath(std::string_view model);

/// Writes "Models/Units/<name>", and its icon with the model in a pose.
void saveUnit(const Oven& oven, std::string_view name, const Model& model, const Pose& pose = {},
              const Sitting& sitting = {.yaw = -38});

}  // namespace art::model
