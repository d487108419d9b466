/*
 * Runs one strike on a countdown: the satellite drops over the mark, the blast goes off, and the
 * satellite climbs away before the object is destroyed. ShootToTarget has to come before onStart,
 * whose tweens read the target it stores.
 */
#include "specials/items/Impulse.h"

#include "battle/damage/XTime.h"
#include "core/settings/XMLTest.h"
#include "engine/tween/Tween.h"

namespace arkon {

namespace {
constexpr float kLifeSeconds = 1;
constexpr float kStrikeDelay = 0.2f;
constexpr float kClimbSeconds = 0.35f;
constexpr float kBlastLift = 27;
constexpr float kOrbitHeight = 700;  ///< Out of sight from anywhere on the field.
}  // namespace

void Impulse::setSettings(const std::string& name) {
    damage = XMLTest::GetFloat(name, "Damage");
    radius = XMLTest::GetFloat(name, "Radius");
}

void Impulse::ShootToTarget(glm::vec3 point) {
    target = point;
    t = kLifeSeconds;
    satellite->setPosition(target + engine::kUp * kOrbitHeight);
}

void Impulse::onStart() {
    const auto flyTo = [this](float height, float seconds) {
        return engine::tweenPosition(*satellite, engine::Axis::Y, target.y + height, seconds);
    };
    flyTo(satelliteHeight, kStrikeDelay).ease(engine::Ease::OutCubic);
    // The climb starts at 1 - 0.35 = 0.65 seconds and so ends just as the life does.
    flyTo(kOrbitHeight, kClimbSeconds).ease(engine::Ease::InBack).delay(kLifeSeconds - kClimbSeconds);
}

void Impulse::onUpdate() {
    t -= XTime::DeltaTime();
    // The blast comes once t has fallen from 1 to 0.8, as the satellite arrives. Even if one long
    // frame uses up the whole life, the blast still comes first and death waits for the next
    // update.
    if (!damageDone && t <= kLifeSeconds - kStrikeDelay) {
        DoDamage();
        damageDone = true;
    } else if (t <= 0) {
        Death();
    }
}

void Impulse::DoDamage() {
    Explode(target + engine::kUp * kBlastLift, audioClips.front());
}

}  // namespace arkon
