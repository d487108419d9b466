#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {
class Renderer;
}

/// What the different remains of a unit have in common.
namespace arkon::remains {

/// The share of their time for which remains fade.
inline constexpr float kFadeShare = 0.8f;

/// Fades `renderer` from opaque white to nothing, in a routine of `host`.
void FadeOut(engine::Component& host, engine::Renderer& renderer, float seconds, std::function<void()> end = {});
/// Undoes a fade.
void MakeOpaque(engine::Renderer& renderer);
/// Gives `renderer` a dissolve that takes `seconds` and starts after `delay`. Its material must be one that dissolves.
void BurnAway(engine::Renderer& renderer, float seconds, float delay);
/// One frame's turn of something that flies through the air.
void Spin(engine::SceneObject& object);
bool IsGroundOrWall(const engine::Collision& collision);
/// Takes a hidden child out of its owner and shows it.
void Release(engine::SceneObject& hidden);
/// A burst of red blood, if the player allows it.
void SpillBlood(glm::vec3 position);

}  // namespace arkon::remains
