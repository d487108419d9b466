#pragma once

#include "engine/scene/Template.h"

/// What the laser, blasts and the toxic pool leave of any foot soldier.
namespace arkon::content {

engine::Ref<engine::Template> runningLegs();
engine::Ref<engine::Template> crawlingTorso();
engine::Ref<engine::Template> verticalCut();
engine::Ref<engine::Template> dissolvingBody();

}  // namespace arkon::content
