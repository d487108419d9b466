/*
 * Plays one clip at raised speed while the body moves along its own forward axis, then replaces
 * the body with an UpperBody torso that inherits its rotation, damage and speed.
 */
#include "units/remains/DisolveJointLife.h"

#include "battle/effects/CommonResources.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "units/remains/UpperBody.h"

namespace arkon {
namespace {

constexpr std::string_view kClip = "disolve";
constexpr float kClipSpeed = 2.2f;
constexpr float kTorsoHeight = 1;

}  // namespace

void DisolveJointLife::onCreate() {
    aniRobot->setSpeed(kClip, kClipSpeed);
    aniRobot->crossFade(kClip);
    // The wait shrinks with the clip: one of 4.4 seconds at speed 2.2 hands over after 2.
    callAfter(aniRobot->length(kClip) / kClipSpeed, &DisolveJointLife::LeaveTorso);
}

void DisolveJointLife::onUpdate() {
    object().moveLocal(engine::kForward * speed * engine::frameTime());
}

void DisolveJointLife::LeaveTorso() {
    const glm::vec3 here = object().position();
    const engine::Placement place{.position = glm::vec3{here.x, kTorsoHeight, here.z}, .rotation = object().rotation()};
    const auto torso = engine::instantiate(*CommonResources::instance->body, place).get<UpperBody>();
    torso->object().setLocalScale(object().localScale());
    // UpperBody::onStart then picks toxicBlood over blood.
    torso->redBlood = false;
    torso->damage = damage;
    torso->speed = speed;
    object().destroy();
}

}  // namespace arkon
