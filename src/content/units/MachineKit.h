#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "units/machines/HitLook.h"

namespace arkon {
class AiControll;
class RagDollScript;
class UnitVandal;
}  // namespace arkon

/// The parts that machines and flyers share, beyond those of every unit.
namespace arkon::content {

/// For a mesh node of a model, which turns pale blue under a bolt.
HitLook hitLookOf(engine::SceneObject& node);
/// The rag doll of a machine: a stiff copy of its model in a box of `size`, which blows up where it lands.
RagDollScript& addWreck(AiControll& machine, std::string_view model, glm::vec3 size, glm::vec3 centre = {});
/// A plain soldier who rides unseen at `seat`.
UnitVandal& addPilot(engine::SceneObject& machine, glm::vec3 seat);
/// Makes `root` something that an enemy fires, with a model from "Models/Shots/". Answers the model's tail.
engine::SceneObject& fitShot(engine::SceneObject& root, std::string_view model);

// Loose effects, centred where they are made
engine::Ref<engine::Template> shotImpact();
engine::Ref<engine::Template> wreckBlast();

}  // namespace arkon::content
