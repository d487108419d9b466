#pragma once

#include <string_view>

#include "content/units/RagDollRig.h"
#include "engine/physics/CharacterMover.h"

namespace arkon {
class RagDollScript;
class UnitVandalFlyAway;
}  // namespace arkon

/// The parts that units and their remains share. Models are given by their whole path.
namespace arkon::content {

/// An inactive child, for what is switched on or let loose later.
engine::SceneObject& addDormant(engine::SceneObject& parent, std::string name, glm::vec3 position = {});
/// The capsule of something whose origin is at its feet.
engine::CharacterMover& addWalker(engine::SceneObject& root, float radius, float height);
/// A hidden child, a limp copy of a humanoid model, whose origin is in its trunk.
RagDollScript& addHiddenRagDoll(engine::SceneObject& parent, std::string_view model,
                                RagDollCut cut = RagDollCut::Whole);
/// A hidden child that is thrown on its back and skids away.
UnitVandalFlyAway& addFlyAwayBody(engine::SceneObject& parent, std::string_view model);
/// Has `root` removed when the battle is cleared, and keeps its tree out of the way of touches and weapons.
void markAsRemains(engine::SceneObject& root);

}  // namespace arkon::content
