#pragma once

#include "engine/scene/Template.h"

namespace arkon {
class CommonResources;
}

/// Blasts, and the explosions that show them.
namespace arkon::content {

// Views, by rising size.
engine::Ref<engine::Template> blastView();
engine::Ref<engine::Template> bigBlastView();
engine::Ref<engine::Template> sphereBurstView();

/// Gives the shared resources all their blast templates.
void stockSplashes(CommonResources& resources);

}  // namespace arkon::content
