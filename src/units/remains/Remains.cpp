/*
 * Shared helpers for bodies and parts: fading, dissolving, spinning, releasing a hidden child and
 * telling ground or wall from other contacts. They keep no state of their own; a fade lives in a
 * routine of its host and a dissolve in a component on the renderer's object.
 */
#include "units/remains/Remains.h"

#include "battle/effects/Activator.h"
#include "battle/effects/DissolveEffect.h"
#include "core/Tags.h"
#include "core/timing/UIAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "menus/options/OptionsMenuRK.h"

namespace arkon::remains {
namespace {

const glm::vec3 kSpin{90, 30, 0};  ///< Degrees a second.

}  // namespace

void FadeOut(engine::Component& host, engine::Renderer& renderer, float seconds, std::function<void()> end) {
    const auto step = [material = renderer.material(), start = engine::gameTime(), seconds] {
        // One second into a four second fade gives 0.25, so alpha 0.75. The clamp below holds a
        // late last step at 0.
        const float faded = static_cast<float>(engine::gameTime() - start) / seconds;
        material->color = engine::withAlpha(engine::kWhite, engine::clamp01(1 - faded));
    };
    // Opaque blending would ignore the falling alpha.
    renderer.material()->blend = engine::Blend::Alpha;
    UIAnimation::NewUpdate(host, {}, std::move(end), step, seconds);
}

void MakeOpaque(engine::Renderer& renderer) {
    renderer.material()->color = engine::kWhite;
    renderer.material()->blend = engine::Blend::Opaque;
}

void BurnAway(engine::Renderer& renderer, float seconds, float delay) {
    // An effect left from an earlier burn is reused, so repeated calls do not stack components on
    // one object.
    const auto earlier = renderer.object().get<DissolveEffect>();
    DissolveEffect& dissolve = earlier ? *earlier : renderer.object().add<DissolveEffect>();
    dissolve.effectSpeed = seconds;
    dissolve.startAfterTime = delay;
    dissolve.StartDissolve();
}

void Spin(engine::SceneObject& object) {
    // Scaled by frame time: a frame of 0.1 seconds turns it 9 degrees about x and 3 about y.
    object.rotate(kSpin * engine::frameTime());
}

bool IsGroundOrWall(const engine::Collision& collision) {
    return collision.other.tag() == tags::kGround || collision.other.tag() == tags::kWall;
}

void Release(engine::SceneObject& hidden) {
    hidden.setParent({});
    hidden.setActive(true);
}

void SpillBlood(glm::vec3 position) {
    if (OptionsMenuRK::IsAllowBlood()) Activator::CreateObject("blood", position);
}

}  // namespace arkon::remains
