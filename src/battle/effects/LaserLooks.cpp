/*
 * Redraws beams in three ways. One turns to its target and changes width and texture offset each
 * frame; one casts a ray each frame and lays jittered points along it; the last rebuilds its line
 * from a random curve on a timer. The latter two replace the line's points, so points set
 * elsewhere don't last.
 */
#include "battle/effects/LaserLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

// Skips triggers and takes the first remaining hit in the order the cast returns them; no solid
// hit gives an empty result.
std::optional<engine::Hit> firstSolidAlong(const engine::Ray& ray, float range) {
    const auto hits = engine::castRayThrough(ray, range);
    const auto solid = std::ranges::find_if(hits, [](const engine::Hit& hit) { return !hit.collider->isTrigger; });
    return solid == hits.end() ? std::nullopt : std::optional(*solid);
}

}  // namespace

void LaserView::onUpdate() {
    if (!ps) return;
    object().lookAt(toAttack);

    // The width starts at 0, so the first clamp lifts it to fromW. Clamping returns the limit
    // itself, which is why the exact comparisons below work.
    currentW = std::clamp(currentW + speedW * engine::frameTime(), fromW, toW);
    // Setting the sign, rather than flipping it, keeps the direction right even if the width stays
    // at a limit for several frames.
    if (currentW == fromW) speedW = std::abs(speedW);
    if (currentW == toW) speedW = -std::abs(speedW);
    ps->setWidth(currentW);

    // Keeping just the fraction, as 0.9 + 0.2 gives 0.1, stops the offset from growing and losing
    // precision.
    offsetx = glm::fract(offsetx + speedOffset * engine::frameTime());
    ps->material()->textureOffset.x = offsetx;
}

void LaserCustom::onUpdate() {
    const engine::Ray ray{object().position(), object().forward()};
    const auto hit = firstSolidAlong(ray, maxLength);
    // Points lie one unit apart. A hit at 7.3 gives 9 points, the last 8 units along; with no hit,
    // a maxLength of 50 gives 50 points, the last at 49.
    const int pointCount = hit ? engine::roundToInt(hit->distance) + 2 : engine::toInt(maxLength);

    engine::LineRenderer& line = *object().get<engine::LineRenderer>();
    line.worldSpace = true;
    line.setWidth(laserWidth);
    line.setColor(color);
    line.points = {ray.origin};
    const auto jitter = [this] { return engine::looksRandom().real(-noise, noise); };
    for (int i = 1; i < pointCount; ++i) {
        const glm::vec3 onRay = ray.at(static_cast<float>(i));
        // Flattens the point to height 0 and jitters it sideways; the first point keeps the
        // object's own height.
        line.points.emplace_back(glm::vec3(onRay.x, 0, onRay.z) + glm::vec3{jitter(), 0, jitter()});
    }

    const auto endEffect = object().getInTree<engine::ParticleSystem>();
    if (!endEffect) return;
    if (hit) {
        endEffect->object().setPosition(hit->point);
        endEffect->play();
    } else {
        endEffect->stop();
    }
}

void LaserRandomPulse::onStart() {
    callRepeatedly(0, 1 / static_cast<float>(fps), &LaserRandomPulse::Reshape);
}

void LaserRandomPulse::Reshape() {
    // The wave is pinned to 0 at both ends, and the random keys stay between 0.1 and 0.9 so as not
    // to disturb them.
    engine::Curve wave{{0, 0}, {1, 0}};
    for (int i = 0; i < keys; ++i) {
        const float time = engine::looksRandom().real(0.1f, 0.9f);
        wave.addKey(time, engine::looksRandom().real(-1, 1));
    }

    engine::LineRenderer& line = *object().get<engine::LineRenderer>();
    line.worldSpace = false;
    line.setWidth(width);
    line.points.clear();
    for (int i = 0; i < length; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(length);
        // The clamp keeps the height within curveKoef whatever the curve does between keys. With
        // 50 points, the last lies at 0.98 of laserLength.
        line.points.emplace_back(0, curveKoef * std::clamp(wave.evaluate(along), -1.0f, 1.0f), laserLength * along);
    }
}

}  // namespace arkon
