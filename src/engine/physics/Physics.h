#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

// Casts and overlaps find the enabled colliders, triggers too, whose object's layer is in `layers`. They see each one
// where it stood when this frame's physics ran, or where it stands if it has been enabled since. A cast ignores the
// colliders that it starts inside.
namespace engine {

/// Downward, in units per second squared.
inline constexpr float kGravity = 300;

struct Hit {
    Ref<Collider> collider;
    glm::vec3 point;
    glm::vec3 normal;
    float distance = 0;  ///< How far the cast had gone.
};

std::optional<Hit> castRay(const Ray& ray, float range, LayerMask layers = kAllLayers);
/// Nearest first.
std::vector<Hit> castRayThrough(const Ray& ray, float range, LayerMask layers = kAllLayers);
std::optional<Hit> castLine(glm::vec3 from, glm::vec3 to, LayerMask layers = kAllLayers);
std::optional<Hit> castSphere(const Ray& ray, float radius, float range, LayerMask layers = kAllLayers);

/// The colliders that reach into a sphere, in the order in which they were enabled.
std::vector<Ref<Collider>> collidersWithin(glm::vec3 centre, float radius, LayerMask layers = kAllLayers);

/// Whether colliders on these two layers touch each other, as solids or as triggers. At first all layers do.
void setLayersMeet(int first, int second, bool meet);
bool layersMeet(int first, int second);

}  // namespace engine
