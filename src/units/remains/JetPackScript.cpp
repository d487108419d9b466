/*
 * Flies a pack along its own up axis while a random spin keeps changing where that axis points.
 * Rotate redraws the spin every timeFreq seconds, and either the end of lifeTime or a trigger with
 * the ground leads to Explode.
 */
#include "units/remains/JetPackScript.h"

#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "engine/audio/SoundClip.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr int kStartTilt = 30;  ///< Degrees.
constexpr int kFastestSpin = 180;
const glm::vec3 kNose{0, 20, 0};

glm::vec3 AnyAngles(int low, int high) {
    engine::Random& random = engine::looksRandom();
    return {random.whole(low, high), random.whole(low, high), random.whole(low, high)};
}

}  // namespace

void JetPackScript::onStart() {
    object().rotate(AnyAngles(-kStartTilt, kStartTilt - 1));
    callRepeatedly(0, timeFreq, &JetPackScript::Rotate);
    if (!clips.empty()) SoundRK::CreateSound(clips[Flight], false, lifeTime, SoundRK::kUnitVolume);
}

void JetPackScript::Rotate() {
    angle = AnyAngles(-kFastestSpin, kFastestSpin);
}

void JetPackScript::onUpdate() {
    const float step = engine::frameTime();
    object().rotate(angle * step);
    object().moveLocal(engine::kUp * speed * step);
    lifeTime -= step;
    if (lifeTime < 0) Explode(object().position());
}

void JetPackScript::onTriggerEnter(engine::Collider& other) {
    // The blast is put at a point 20 units up its own axis, turned into world space.
    if (other.tag() == tags::kGround) Explode(object().toWorld(kNose));
}

void JetPackScript::Explode(glm::vec3 place) {
    // Burnout and ground contact can both get here; the second finds the object doomed and adds no
    // other explosion.
    if (object().isDoomed()) return;
    engine::instantiate(*explosionPreFab, {.position = place});
    object().destroy();
    if (clips.size() <= Blast) return;
    // Hitting the ground with 1.2 seconds left gives a 1.2 second sound. After burnout lifeTime is
    // negative, so the clip's own length is used.
    SoundRK::CreateSound(clips[Blast], false, lifeTime > 0 ? lifeTime : clips[Blast]->length(), SoundRK::kUnitVolume);
}

}  // namespace arkon
