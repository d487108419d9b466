/*
 * Lowers a soldier under a canopy until he touches the ground or a wall, then replaces the whole
 * unit with him. Load hides the pilot and the rag doll and hangs the canopy on the model; Search
 * does the sinking. Land sends pilot and canopy off on their own before it destroys the object
 * they belonged to.
 */
#include "units/machines/UnitParachute.h"

#include "core/settings/XMLTest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "units/machines/Pilots.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr float kTumbleSpeed = 20;

}  // namespace

void UnitParachute::setSettings(const std::string& name) {
    aniSpeed = XMLTest::GetFloat(name, "AniSpeed");
    heightSpawn = XMLTest::GetFloat(name, "HeightSpawn");
    difficultyLevel = XMLTest::GetInt(name, "DifficultyLevel");
    points = XMLTest::GetInt(name, "Points");
    lifeMax = XMLTest::GetFloat(name, "Life");
    scaleIphone = XMLTest::GetFloat(name, "IphoneScale");
    scaleIpad = XMLTest::GetFloat(name, "IpadScale");
    object().setLocalScale(DeviceScale());
    // Load sets flyable, so the height is scaled only when the settings are read before that.
    if (!flyable) heightSpawn *= DeviceScale();
    if (pilot) pilots::Configure(*pilot);
}

void UnitParachute::Load() {
    if (ragdoll) ragdoll->setActive(false);
    if (pilot) pilot->object().setActive(false);
    life = lifeMax;
    flyable = true;
    particlesName = "vandal";
    CutTo("parashut", aniSpeed);

    engine::SceneObject& model = animations->object();
    parachuteTrans = engine::instantiate(
        *parachute,
        {.position = Position() + engine::kUp * kCanopyHeight, .rotation = model.rotation(), .parent = model});
    parachuteTrans->rotate({kCanopyPitch, 0, 0});
    parachuteTrans->setActive(false);

    object().lookAt(PointOnWall());
    SoundRK::PlayOnce(Clip(Descent));
}

void UnitParachute::Search() {
    // Speed is per second: 50 over a frame of 0.02 seconds sinks it by 1.
    controller->move(-engine::kUp * speed * engine::frameTime());
}

void UnitParachute::onCollisionEnter(const engine::Collision& collision) {
    // Land clears isAlive at once, so a second contact, say with ground and wall together, can't
    // drop the pilot twice.
    if (isAlive && remains::IsGroundOrWall(collision)) Land();
}

void UnitParachute::Land() {
    isAlive = false;
    state = States::Dead;  // Nothing can kill it for points in what is left of this frame.
    if (pilot) {
        pilot->callHelper = true;
        const bool forward = engine::rulesRandom().whole(0, 1) != 0;
        pilots::Drop(*pilot, forward ? UnitVandal::FallTo::Forward : UnitVandal::FallTo::Back, kTumbleSpeed);
    }
    if (parachuteTrans) {
        // Has to come before destroy() below, or the canopy would go with the model it hangs on.
        remains::Release(*parachuteTrans);
        // The canopy's own factor is multiplied by the unit's present scale: at 0.5 it becomes
        // 0.9.
        parachuteTrans->setLocalScale(kCanopyScale * CurrentScale());
        RagDollScript& cloth = *parachuteTrans->get<RagDollScript>();
        cloth.ShowDeath();
        cloth.BeginPhase();
    }
    object().destroy();
}

}  // namespace arkon
