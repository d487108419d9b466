#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// Which of the humanoid's bones a rag doll has: a cut body comes as two dolls.
enum class RagDollCut { Whole, UpperHalf, LowerHalf };

/// Makes a rag doll of the humanoid model on or under `root`, which must be in its resting pose and face the root's
/// +z. The root gets the trunk's Body: that is the one to push, and the one whose contacts the root's components hear.
void addHumanoidRagDoll(engine::SceneObject& root, float mass, RagDollCut cut = RagDollCut::Whole);

}  // namespace arkon::content
