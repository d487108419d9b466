#pragma once

#include <string_view>

#include "engine/scene/Template.h"

namespace arkon {
class AiControll;
class Infantry;
}  // namespace arkon

/// The parts that enemy templates are put together from. A builder adds the unit's class to the root first:
///     auto& guard = root.add<UnitVandal>();
///     fitInfantry(guard, {.unitName = "stickVandal", .model = "Soldier"});
namespace arkon::content {

/// Sizes are those of the model at scale 1.
struct UnitBuild {
    std::string_view unitName;
    std::string_view model;  ///< Under "Models/Units/".
    float radius = 11;       ///< Of the capsule that touches and walls find; generous, for fingers.
    float height = 46;
    float feet = 0;     ///< How far the model's lowest point is below its origin.
    float shadow = 38;  ///< Across.
};

/// What every unit has: its tag and layer, model, capsule, steering, shadow and off-field check. Answers the model.
engine::SceneObject& fitUnit(AiControll& unit, const UnitBuild& build);
/// The same with all that a foot soldier adds: his three skins, stun stars, hit effect, a rag doll for the grab, and
/// the fly-away body with its sparks.
engine::SceneObject& fitInfantry(Infantry& soldier, const UnitBuild& build);

/// Has the model of a fitted unit driven by states, each named as its clip.
void useAnimator(AiControll& unit);
/// Makes a fitted unit a flyer, whose shadow stays on the ground and shrinks as it climbs.
void makeFlyer(AiControll& unit);
/// Gives a fitted humanoid a rag doll, so that it can be grabbed and thrown.
void addGrabDoll(AiControll& unit, std::string_view model);

/// The scale that the balance gives a kind on this class of device, for what must match it in size.
float scaleOf(std::string_view unitName);

// Loose effects
engine::Ref<engine::Template> meleeHit();
engine::Ref<engine::Template> killSparks();

}  // namespace arkon::content
