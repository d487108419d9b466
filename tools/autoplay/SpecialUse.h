#pragma once

#include "autoplay/Eyes.h"
#include "autoplay/Session.h"

namespace autoplay {

/// A special is ready, and none is running.
bool hasSpecialReady();
/// Uses one of those that are ready, by its hot button or else from the pause panel, and aims it at the crowds.
void useSpecial(Session& session, const Eyes& eyes);

}  // namespace autoplay
