#pragma once

namespace engine {
class Camera;
}

namespace gallery {

/// A lit, level ground at height 0 and a main camera that looks down at the origin along +x, as in a battle.
/// `halfHeight` is the camera's orthographic size.
engine::Camera& addBackdrop(float halfHeight);

}  // namespace gallery
