/*
 * Builds a jagged bolt again and again on a timer. Refresh merely records the length and segment
 * count and adjusts the forks; Cycle turns these into points for the core and copies them to the
 * glow. Until Refresh has given a positive segment count, Cycle leaves the lines alone.
 */
#include "battle/effects/LightningNew.h"

#include "battle/effects/SkinLook.h"
#include "engine/math/Random.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr float kDetailLength = 40;
constexpr float kForksPerUnit = 0.22f;  ///< In a second.

}  // namespace

void LightningNew::onCreate() {
    const SkinLook<engine::Color> glowColors{lightningColor, redArmyColor, blackSkinColor};
    selfRenderer->material()->setColor("_TintColor", engine::kWhite);
    lightningGlowObject->material()->setColor("_TintColor", glowColors.Current());
    // Forks take the glow's colour, moved a quarter of the way to white.
    if (forks) forks->setStartColor(engine::lerp(glowColors.Current(), engine::kWhite, 0.25f));
    SetForceNormal();
    Show();
    Cycle();
    // At normal speed 13 shapes a second are 0.077 apart; at a time scale of 2, 0.154. The scale
    // is read once, so later changes don't alter the interval.
    const float interval = engine::timeScale() / static_cast<float>(fps);
    callRepeatedly(interval, interval, &LightningNew::Cycle);
}

void LightningNew::Refresh(glm::vec3 target) {
    dist = glm::distance(object().position(), target);
    // A target 120 units away gives 120 * 10 / 40 = 30 segments.
    detail = engine::toInt(dist * static_cast<float>(meshDetail) / kDetailLength);
    // The lines take the new length at the next shape.
    if (detail > 0 && forks) {
        // Centres the forks' birthplace halfway along and reaches half the length each way, so 80
        // units are covered by 40 on either side of 40. The rate grows with length to keep the
        // density even.
        forks->settings.offset = forks->settings.extent = engine::kForward * (dist / 2);
        forks->settings.rate = kForksPerUnit * dist;
    }
}

void LightningNew::Show() {
    selfRenderer->setEnabled(true);
    lightningGlowObject->setEnabled(true);
}

void LightningNew::SetForceHit() {
    selfRenderer->setWidth(lightningThicknessHit);
    lightningGlowObject->setWidth(static_cast<float>(glowWidthHit));
}

void LightningNew::SetForceNormal() {
    selfRenderer->setWidth(lightningThickness);
    lightningGlowObject->setWidth(static_cast<float>(glowWidth));
}

void LightningNew::Cycle() {
    if (detail <= 0) return;
    engine::Random& chance = engine::looksRandom();

    // One random start for both lines keeps the textures of core and glow aligned while they jump
    // with each shape.
    const float textureStart = chance.real();
    for (const auto& line : {selfRenderer, lightningGlowObject}) {
        line->material()->textureOffset.x = textureStart;
        line->material()->textureScale.x = dist / smoothness;
    }

    std::vector<glm::vec3>& points = selfRenderer->points;
    // One more point than segments. The loop skips both ends, so the bolt isn't jittered at its
    // source and lands exactly at its full length.
    points.resize(detail + 1);
    const float spacing = dist / static_cast<float>(detail);
    for (int i = 1; i < detail; ++i) {
        points[i] = {chance.real(-random, random), chance.real(-random, random), spacing * static_cast<float>(i)};
    }
    points.back() = engine::kForward * dist;
    // The glow copies the finished points, since jitter of its own would part it from the core.
    lightningGlowObject->points = points;
}

}  // namespace arkon
