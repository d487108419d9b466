#pragma once

#include <functional>
#include <span>

#include "engine/scene/SceneObject.h"
#include "units/base/Span.h"

namespace engine {
class Renderer;
}

/// The ice on frozen enemies.
namespace arkon::frost {

/// A new block, at the top of the scene.
engine::SceneObject& MakeBlock(glm::vec3 position, float scale);
/// Puts a block round `victim`, as its child, at any angle and at a scale within `size`, and coats its `renderers`.
engine::SceneObject& Encase(engine::SceneObject& victim, Span size,
                            std::span<const engine::Ref<engine::Renderer>> renderers);
/// Calls `then` once the block has faded, or at once if there is none. A block that is destroyed first never calls it.
void Thaw(const engine::Ref<engine::SceneObject>& block, std::function<void()> then);

}  // namespace arkon::frost
