#pragma once

namespace engine {
class SceneObject;
}

namespace arkon {

/// Springs a reward panel in, or fades it out and deactivates it.
void AnimateAwardPanel(engine::SceneObject& panel, bool show);

}  // namespace arkon
