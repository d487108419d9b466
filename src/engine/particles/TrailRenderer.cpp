/*
 * Records the object's places in game time, newest first, and draws those younger than the trail's
 * time as a ribbon that blends from the start look to the end look with age.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/particles/Ribbon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

TrailRenderer::TrailRenderer(std::shared_ptr<Material> material) {
    setMaterial(std::move(material));
}

void TrailRenderer::setTime(float seconds) {
    time_ = seconds;
    forgetOld();
}

void TrailRenderer::forgetOld() {
    // At an age equal to the limit a print goes, so a time of 0 empties the path and append never
    // divides by a zero time.
    std::erase_if(*path, [this](const Footprint& print) { return gameTime() - print.gameTime >= time_; });
}

void TrailRenderer::onLateUpdate() {
    const glm::vec3 here = object().position();
    // Standing still adds no prints, so the trail shrinks from its old end.
    if (path->empty() || path->front().position != here) path->insert(path->begin(), {here, gameTime()});
    forgetOld();
}

void TrailRenderer::onDisable() {
    BatchRenderer::onDisable();
    // Enabled again elsewhere, it would otherwise draw a streak from the old place.
    clear();
}

void TrailRenderer::append(Batch& batch, const View& view) {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(path->size());
    for (const Footprint& print : *path) {
        // Blends by age, not by place in the list: at time 0.3, a print 0.15 s old gets t = 0.5.
        const float t = inverseLerp(0, time_, static_cast<float>(gameTime() - print.gameTime));
        ribbon.push_back({print.position, lerp(startWidth, endWidth, t), lerp(startColor, endColor, t)});
    }
    appendRibbon(batch, view, ribbon);
}

}  // namespace engine
