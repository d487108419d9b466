/*
 * Turns a point of the screen into a place on the field by casting a ray and taking the first
 * collider that is not a trigger. One constructor lays a mine there, the other a copy of the mark
 * prefab. Both leave `set` false when they find no fit place, so the caller has to test it before
 * keeping the mark. The screen point is kept as well, because AimedPoint casts again from it when
 * the special is launched.
 */
#include "specials/aiming/Marks.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "specials/aiming/ISpecialTouchable.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "specials/items/MineScript.h"

namespace arkon {

namespace {

constexpr float distanceCast = 2500;
constexpr engine::LayerMask layerCheck = engine::maskOf(layers::kGround) | engine::maskOf(layers::kWall);
constexpr float kHeightOnGround = 2;
constexpr float kHeightOnDefense = 20;

/// The first solid thing under a point of the screen. Triggers are unseen, and the wall's reaches into the sky.
std::optional<engine::Hit> SolidUnder(glm::vec2 screenPoint, engine::LayerMask mask) {
    const engine::Ray ray = engine::Camera::main()->screenRay(screenPoint);
    for (const engine::Hit& hit : engine::castRayThrough(ray, distanceCast, mask)) {
        if (!hit.collider->isTrigger) return hit;
    }
    return std::nullopt;
}

void Dress(engine::SceneObject& layer, const ISpecialTouchable::Picture& picture, engine::Color color) {
    const auto particles = layer.get<engine::ParticleSystem>();
    particles->material()->setTexture("_MainTex", picture);
    particles->setStartColor(color);
}

}  // namespace

// The ray sees only the ground layer, and a hit tagged as defense or unit is refused, so a mine
// cannot be laid on either.
Marks::Marks(glm::vec2 pos, const MineScript& mine) : mark(pos) {
    engine::logInfo("Marks Mine called....");
    const auto hit = SolidUnder(pos, engine::maskOf(layers::kGround));
    if (!hit || hit->collider->tag() == tags::kDefense || hit->collider->tag() == tags::kUnit) return;

    // Only x and z come from the hit. The mine is put at height 0 whatever the height of the
    // ground there.
    spMarks.emplace_back(engine::instantiate(mine, {.position = glm::vec3(hit->point.x, 0, hit->point.z)}));
    set = true;
}

Marks::Marks(glm::vec2 pos, const ISpecialTouchable* imark) : mark(pos) {
    engine::logInfo(" Marks called!!!!!!!!");
    const auto hit = SolidUnder(pos, layerCheck);
    if (!hit) return;

    // The hit's own height is dropped here too: a mark on a defense lies at 20 and any other at 2.
    const float height = hit->collider->tag() == tags::kDefense ? kHeightOnDefense : kHeightOnGround;
    target = engine::instantiate(*SpecialTouchManager::instance->markPreFab,
                                 {.position = glm::vec3(hit->point.x, height, hit->point.z)});
    // Without a look of its own the special gets the prefab's textures and colours unchanged.
    if (imark) {
        Dress(target->child("Mark"), imark->MarkTex(), imark->ColorPSEffect());
        Dress(target->child("MarkV"), imark->MarkVerTex(), imark->ColorPSEffect());
    }
    set = true;
}

// All layers count here, unlike in the constructors, so the point may lie on something that the
// mark itself ignored. The result is empty when the ray meets nothing solid.
std::optional<glm::vec3> Marks::AimedPoint() const {
    const auto hit = SolidUnder(mark, engine::kAllLayers);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// A mark holds either a visual or a mine, depending on its constructor, so one of the two parts
// here has nothing to do.
void Marks::RemoveTarget() const {
    if (target) target->destroy();
    for (const auto& mine : spMarks) {
        if (mine) mine->Activate();
    }
}

void Marks::Remove() const {
    RemoveTarget();
    for (const auto& mine : spMarks) {
        if (mine) mine->object().destroy();
    }
}

}  // namespace arkon
