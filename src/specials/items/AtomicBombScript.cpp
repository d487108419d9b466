/*
 * Lets a bomb fall, flashes the scene light and kills the enemies and torsos on the field. The
 * first trigger splits its life in two: before it onUpdate moves the bomb, after it the same
 * method plays the light curve. Two delayed calls do the rest, DoDamage during the flash and
 * DestroyIt after it. The bomb has to exist until then, because the light and the calls run from
 * it.
 */
#include "specials/items/AtomicBombScript.h"

#include "battle/level/Level.h"
#include "battle/world/CameraQuake.h"
#include "battle/world/LightController.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievmentMain.h"
#include "specials/kinds/Common.h"
#include "units/base/AiControll.h"
#include "units/base/Span.h"
#include "units/remains/UpperBody.h"

namespace arkon {

namespace {

// Seconds
constexpr float kSpawnHold = 10;
constexpr float kKillDelay = 0.4f;
constexpr Span kDeathDelay{0.25f, 0.5f};
constexpr float kAfterFlash = 0.1f;

constexpr Span kDrift{-50, 50};  ///< Units a second.
constexpr glm::vec3 kOutOfSight{0, -1000, 0};

// The flash is an intensity and would not show on a light that is off. A light that is already on
// keeps its direction.
void SwitchOnSceneLight() {
    engine::Light& light = *LightController::instance->object().get<engine::Light>();
    if (light.enabled()) return;
    light.setEnabled(true);
    light.object().lookAt(AiControll::TowerPosition());
}

}  // namespace

void AtomicBombScript::setSettings(const std::string& name) {
    speed = XMLTest::GetFloat(name, "Speed");
    height = XMLTest::GetFloat(name, "Height");
}

void AtomicBombScript::ShootToTarget(glm::vec3 point) {
    target = point;
    object().setPosition(target + engine::kUp * height);
    SoundRK::PlayOnce(audioClips[Falling]);
}

void AtomicBombScript::onStart() {
    Level::instance->SetPause(kSpawnHold);
    // Read before the flash, as the curve both starts from this intensity and returns to it.
    curLight = LightController::CurrentIntensity();
    // With the default times and a light of 1, the points are 1 at 0 seconds, 16 at 1 and 1 again
    // at 1.5.
    lightCurve = {{0, curLight}, {timeLight, explosionLight}, {timeLight + timeLightDown, curLight}};
    // Drawn once, so the bomb drifts sideways at a steady rate instead of trembling from frame to
    // frame.
    randSpeedZ = kDrift.Draw();
}

void AtomicBombScript::onUpdate() {
    if (object().isDoomed()) return;  // A field that has just been cleared keeps its own light.
    if (detonated) {
        // Evaluated before the time moves on, so the flash begins exactly at the light that was
        // there.
        LightController::SetIntensity(lightCurve.evaluate(currentTime));
        currentTime += engine::frameTime();
    } else {
        object().moveLocal(glm::vec3(0, -speed, randSpeedZ) * engine::frameTime());
    }
}

void AtomicBombScript::onTriggerEnter(engine::Collider& /*other*/) {
    // Several colliders may be touched in one fall; only the first sets off the explosion and the
    // calls.
    if (std::exchange(detonated, true)) return;
    SoundRK::PlayOnce(audioClips[Explosion]);
    // The effect is put at height 0 below the bomb: from (30, 12, -40) it goes to (30, 0, -40).
    engine::instantiate(*explosionPreFab, {.position = object().position() * glm::vec3(1, 0, 1)});
    // Hidden by distance, not destroyed, since the flash and the pending calls still need the
    // object.
    object().setPosition(kOutOfSight);

    callAfter(kKillDelay, &AtomicBombScript::DoDamage);
    // The extra tenth of a second lets the curve reach its last point before the bomb goes.
    callAfter(timeLight + timeLightDown + kAfterFlash, &AtomicBombScript::DestroyIt);
    SwitchOnSceneLight();
    CameraQuake::Quake(5, 2, 0.8f);
}

void AtomicBombScript::DoDamage() {
    const auto enemies = ActiveEnemies();
    engine::logInfo("UNITS = {} Level enabled = {}", enemies.size(), Level::instance->enabled() ? "True" : "False");
    for (const auto& enemy : enemies) {
        const auto kill = [enemy] {
            // The enemy may be gone by the time its delay is over, so the reference is tested
            // again.
            if (enemy) enemy->DieAnimation(false);
        };
        UIAnimation::DoCall(*this, kill, kDeathDelay.Draw());
    }
    // Counts the enemies found at this moment, not the deaths that follow.
    AchievmentMain::SendEvent(AchievmentMain::AchievementID::Cleaner, static_cast<int>(enemies.size()));
    for (const auto& torso : ActiveTorsos()) torso->Die();
}

void AtomicBombScript::DestroyIt() {
    // A special that darkened the field when the bomb was dropped may have ended since.
    const bool darkened = Level::instance->ChangeLightSpecialIsWork();
    // While the darkening still works, the light from before the bomb is put back; otherwise the
    // location's own is used, as the remembered one could be the dark one.
    LightController::SetIntensity(darkened ? curLight : LightController::GetIntensityForLocation());
    object().destroy();
}

}  // namespace arkon
