/*
 * Drops a shell from above its mark, sends a bomber across at a matching moment and sets off a
 * blast on the ground. setSettings and ShootToTarget have to come before onStart, which uses the
 * speed, the height and the target. From then on onUpdate moves the shell until a ground trigger
 * leads to DoDamage.
 */
#include "specials/items/AirStrikeWeapon.h"

#include "battle/damage/XTime.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "specials/items/Bomber.h"

namespace arkon {

namespace {
constexpr float kAcceleration = 9.8f;
constexpr float kBlastLift = 10;
}  // namespace

void AirStrikeWeapon::setSettings(const std::string& name) {
    damage = XMLTest::GetFloat(name, "Power");
    radius = XMLTest::GetFloat(name, "Radius");
    speed = XMLTest::GetFloat(name, "Speed");
    height = XMLTest::GetFloat(name, "Height");
}

void AirStrikeWeapon::ShootToTarget(glm::vec3 point) {
    target = point;
    object().setPosition(target + engine::kUp * height);
    // Needs the position set just before. Looking straight down turns the shell's forward axis
    // into the direction of its fall, which onUpdate relies on.
    object().lookAt(target);
}

void AirStrikeWeapon::onStart() {
    SoundRK::PlayOnce(audioClips[Falling]);
    // The crossing is timed to the fall down to the bomber's altitude at the starting speed: from
    // 500 to 200 at 100 a second it takes 3 seconds. A speed of 0 gives no such time, and no
    // bomber comes.
    if (speed > 0) engine::instantiate(*bomber).CrossOver(target, (height - bomber->altitude) / speed);
}

void AirStrikeWeapon::onUpdate() {
    object().moveLocal(engine::kForward * (speed * XTime::DeltaTime()));
    // The speed grows after the move, so the first step uses the speed from the settings; from 100
    // it reaches 119.6 after 2 seconds.
    speed += kAcceleration * XTime::DeltaTime();
    bombView->setActive(object().position().y < target.y + bomber->altitude);
}

void AirStrikeWeapon::onTriggerEnter(engine::Collider& other) {
    // Other colliders, such as those of units, don't set the shell off.
    if (other.tag() == tags::kGround) DoDamage();
}

void AirStrikeWeapon::DoDamage() {
    // The blast is centred a little above the shell's position, and is started before the shell is
    // destroyed.
    Explode(object().position() + engine::kUp * kBlastLift, audioClips[Explosion]);
    object().destroy();
}

}  // namespace arkon
