#pragma once

#include "engine/scene/Template.h"

/// The enemies that drive or stride, and what they fire.
namespace arkon::content {

void buildRocketCart(engine::SceneObject& root);
void buildToyTank(engine::SceneObject& root);
void buildCyborg(engine::SceneObject& root);

/// A heavy shell that no enemy fires yet. A copy is inactive until it is shot.
engine::Ref<engine::Template> siegeShot();

}  // namespace arkon::content
