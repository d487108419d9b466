#pragma once

#include "battle/effects/LightningNew.h"
#include "battle/effects/LightningSparksControl.h"
#include "engine/scene/Template.h"

/// The look of the tower's lightning, wherever it strikes.
namespace arkon::content {

/// The colour of the electricity, by skin.
inline const SkinLook<engine::Color> kBoltColors{{0.1f, 0.55f, 1, 1}, {1, 0.45f, 0.05f, 1}, {0.2f, 0.9f, 0.1f, 1}};

/// Adds a child that draws a bolt along the parent's +z.
LightningNew& addBoltView(engine::SceneObject& parent);

/// The sparks at a bolt's end, for each skin.
SkinLook<engine::Ref<LightningSparksControl>> boltSparks(float scale);

/// The flash of a bolt finding an enemy.
engine::Ref<engine::Template> boltFlash();

}  // namespace arkon::content
