/*
 * Moves a dead flyer along two precomputed curves, one for position and one for Euler angles, both
 * lasting timeToFall. ShowDeath builds the curves, starts the clock and books Die for the moment
 * they end; onUpdate samples them each frame until then.
 */
#include "units/remains/FlyUnitFallDeath.h"

#include "core/audio/SoundRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr Pace kSlowStart{0.5f, 0.3f};
constexpr float kTiltShare = 0.33f;  ///< Of `angleNoise`, about the level axes.

float Noise(float most) {
    return engine::looksRandom().real(-most, most);
}

}  // namespace

void FlyUnitFallDeath::ShowDeath() {
    const auto fall = [this](float from, float to) { return PacedCurve(from, to, timeToFall, {kSlowStart}); };
    const glm::vec3 start = object().position();
    // Height ends at 0 whatever it was. With rangeNoise 100, a start at x = 10 lands somewhere
    // from -90 to 110.
    vector3 = {fall(start.x, start.x + Noise(rangeNoise)), fall(start.y, 0),
               fall(start.z, start.z + Noise(rangeNoise))};

    const auto turn = [this](float from, float share) {
        return PacedCurve(from, from + Noise(share * angleNoise), timeToFall);
    };
    const glm::vec3 angles = engine::toEuler(object().rotation());
    // At angleNoise 180, x and z turn by at most 59.4 degrees, y by up to 180.
    angles3 = {turn(angles.x, kTiltShare), turn(angles.y, 1), turn(angles.z, kTiltShare)};

    if (clips.size() > Fall) SoundRK::CreateSound(clips[Fall], false, timeToFall, SoundRK::kUnitVolume);
    aniTime = 0;
    showDeath = true;
    object().setParent(nullptr);
    UIAnimation::DoCall(*this, [this] { Die(); }, timeToFall);
}

void FlyUnitFallDeath::onUpdate() {
    if (!showDeath) return;
    // Sampled before the clock advances, so the first frame shows the starting pose.
    object().setPosition(vector3.At(aniTime));
    object().setRotation(engine::fromEuler(angles3.At(aniTime)));
    aniTime += engine::frameTime();
}

void FlyUnitFallDeath::Die() {
    if (!clips.empty()) SoundRK::PlayOnce(clips[Burst], SoundRK::kUnitVolume);
    if (explosionView) engine::instantiate(*explosionView, {.position = object().position()});
    object().destroy();
}

}  // namespace arkon
