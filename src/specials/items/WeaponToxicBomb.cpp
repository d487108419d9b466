/*
 * Drops a bomb from above its mark and turns it into a pool that hurts ground units until its time
 * is up. setSettings must come before ShootToTarget, which uses the height. The first touch of the
 * ground sets hit, which ends the fall and starts the pool's timer; End then removes the bomb.
 */
#include "specials/items/WeaponToxicBomb.h"

#include "battle/damage/XTime.h"
#include "battle/world/CameraQuake.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/particles/Lifetime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "units/base/AiControll.h"

namespace arkon {

constexpr float kAcceleration = 9.8f;

void WeaponToxicBomb::setSettings(const std::string& name) {
    damage = XMLTest::GetFloat(name, "Power");
    height = XMLTest::GetFloat(name, "Height");
    speed = XMLTest::GetFloat(name, "Speed");
    radius = XMLTest::GetFloat(name, "Radius");
    existTime = XMLTest::GetFloat(name, "ExistTime");
}

void WeaponToxicBomb::ShootToTarget(glm::vec3 point) {
    target = point;
    object().setPosition(target + engine::kUp * height);
    // Facing the mark from straight above turns forward into down, so onUpdate only has to move
    // along it.
    object().lookAt(target);
}

void WeaponToxicBomb::onStart() {
    SoundRK::PlayOnce(audioClips[Falling]);
}

void WeaponToxicBomb::onUpdate() {
    if (hit) return;
    object().moveLocal(engine::kForward * (speed * engine::frameTime()));
    speed += kAcceleration * XTime::DeltaTime();
}

void WeaponToxicBomb::onTriggerEnter(engine::Collider& other) {
    // Later ground contacts must not start a second timer or play the impact again.
    if (hit || other.tag() != tags::kGround) return;
    hit = true;
    SoundRK::PlayOnce(audioClips[Impact]);

    // The height comes from the ground object, as the bomb may already have sunk past it within
    // the frame.
    const glm::vec3 ground{Position().x, other.object().position().y, Position().z};
    object().setPosition(ground + engine::kUp);
    // The bomb fell nose down; it is set level so that its children don't stay tipped over.
    object().setRotation(engine::kNoRotation);
    bombView->setActive(false);
    explosionPreFab->setActive(true);
    waterPreFab->setPosition(ground + engine::kUp * 0.5f);
    // A radius of 30 shows the visual, made for 60, at half size.
    waterPreFab->setLocalScale(radius / kPoolViewRadius);
    waterPreFab->setActive(true);

    // The same capsule that found the ground now becomes the pool's reach.
    capsule->radius = radius;
    callAfter(existTime, &WeaponToxicBomb::End);
    CameraQuake::Quake(1, 0.5f, 0.8f);
}

void WeaponToxicBomb::onTriggerStay(engine::Collider& other) {
    if (other.tag() != tags::kUnit) return;
    if (const auto unit = other.object().get<AiControll>(); unit && !unit->flyable) MakeToxicDamage(*unit);
}

float WeaponToxicBomb::Radius() const {
    // The capsule's radius is in local units, so a radius of 30 at scale 2 reaches 60.
    return capsule->radius * object().localScale().x;
}

void WeaponToxicBomb::MakeToxicDamage(IToxicTaker& taker) {
    // Damage is a rate per second, charged for each unit that stays inside.
    taker.LoseLife(damage * XTime::DeltaTime());
    taker.TakeToxicDamage(*this);
}

void WeaponToxicBomb::End() {
    // The pool is left to dry up by itself.
    const auto pool = waterPreFab->get<engine::ParticleSystem>();
    pool->stop();
    // It has to leave the bomb before the bomb is destroyed, or it would vanish with it. Its own
    // lifetime then removes it after one duration of the particle system.
    waterPreFab->setParent(nullptr);
    waterPreFab->add<engine::Lifetime>(pool->duration());
    object().destroy();
}

}  // namespace arkon
