/*
 * Declares the builder of the profile screen, which starts out hidden.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

void buildProfilesScreen(engine::SceneObject& root);

}  // namespace arkon::content
