#pragma once

#include "engine/scene/Template.h"

namespace arkon {
class UnitVandal;
}

namespace arkon::content {

/// The plain soldier with his club.
engine::Ref<engine::Template> soldier();
/// Makes `root` a plain soldier; for the pilots that machines carry.
UnitVandal& buildSoldier(engine::SceneObject& root);
/// Of the second class of infantry. No level draws him.
engine::Ref<engine::Template> brawler();
engine::Ref<engine::Template> rescuer();

/// Declares the foot soldiers, and stocks the shared battle resources with their remains and the rescuer.
void buildInfantry(engine::SceneObject& root);

}  // namespace arkon::content
