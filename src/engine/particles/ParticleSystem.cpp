/*
 * Runs the emission cycles of a particle system and decides when it needs stepping and drawing at
 * all. Playing marks the run as emitting and wakes the system; each advance then flies the living
 * particles, adds the births that the cycle has earned, and puts the system to rest once it has
 * neither emission nor particles. Everything that changes while playing sits in Run, so disabling
 * resets it in one assignment. Commands go through forEachSystem, which reaches one object or its
 * whole tree.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <utility>

#include "engine/render/Drawables.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings, std::shared_ptr<Material> material)
    : settings(std::move(settings)) {
    setMaterial(std::move(material));
}

template <class Visitor>
void ParticleSystem::forEachSystem(Reach reach, Visitor&& visit) const {
    const auto visitObject = [&](const SceneObject& holder) {
        // Objects without a system are passed over, so a tree may hold plain objects too.
        if (const Ref<ParticleSystem> system = holder.get<ParticleSystem>()) visit(*system);
    };
    if (reach == Reach::Alone) {
        visitObject(object());
    } else {
        object().forEachInTree(visitObject);
    }
}

void ParticleSystem::play(Reach reach) {
    forEachSystem(reach, [](ParticleSystem& system) {
        Run& state = *system.run;
        if (!state.emitting) {
            state.emitting = true;
            // A delay of 0.5 starts the clock at -0.5, and births wait until it reaches 0.
            state.time = -system.settings.delay;
            state.burstDue = true;
            state.owed = 0;
            // Otherwise the way travelled since an earlier run would count as path and earn
            // births.
            state.lastPosition.reset();
        }
        // An inactive system only keeps its emitting flag, which onEnable finds later.
        if (system.isRunning()) system.wake();
    });
}

void ParticleSystem::stop(Reach reach) {
    forEachSystem(reach, [](ParticleSystem& system) { system.run->emitting = false; });
}

void ParticleSystem::clear(Reach reach) {
    forEachSystem(reach, [](ParticleSystem& system) { system.run->cloud.clear(); });
}

void ParticleSystem::emit(int count) {
    if (!isRunning()) return;
    spawn(count, pose());
    // A system at rest is neither stepped nor drawn, so its new particles would hang unseen.
    wake();
}

void ParticleSystem::waitForPlay() {
    forEachSystem(Reach::WithChildren, [](ParticleSystem& system) { system.autoPlay = false; });
    // Clearing autoPlay only affects later activations; systems that are already emitting must be
    // stopped as well.
    stop();
}

bool ParticleSystem::isAlive(Reach reach) const {
    bool alive = false;
    forEachSystem(reach, [&](const ParticleSystem& system) {
        alive = alive || system.isEmitting() || !system.particles().empty();
    });
    return alive;
}

float ParticleSystem::duration(Reach reach) const {
    float longest = 0;
    forEachSystem(reach, [&](const ParticleSystem& system) {
        // The systems of a tree run side by side, so the longest counts, not the sum: delay 0.5,
        // duration 2 and life up to 1 give 3.5.
        longest = std::max(longest, system.settings.delay + system.settings.duration + system.settings.life.max);
    });
    return longest;
}

void ParticleSystem::advance() {
    const float seconds = realTime ? realFrameTime() : frameTime();
    if (seconds > 0) {
        const EmitterPose emitter = pose();
        // Flies the old particles before any births, because a newborn is already carried to the
        // end of the frame by its own spawn.
        run->cloud.advance(settings, emitter, seconds);
        if (run->emitting) runCycle(emitter, seconds);
        // Set after runCycle, which still needs the previous place. It also follows the emitter
        // through the delay, so that travel earns nothing.
        run->lastPosition = emitter.position;
    }
    if (!run->emitting && particles().empty()) rest();
}

void ParticleSystem::runCycle(const EmitterPose& emitter, float seconds) {
    // Leaves out the part of the step that belongs to the delay: from -0.01, a step of 0.03
    // streams only 0.02.
    const float from = std::max(run->time, 0.f);
    run->time += seconds;
    if (run->time < 0) return;

    // The exchange comes first, so a burst that falls due while emission is off is used up, not
    // saved.
    if (std::exchange(run->burstDue, false) && emissionOn) spawn(settings.burst, emitter);
    // With duration 1 and a step from 0.98 to 1.03, a single cycle streams 0.02 s. A looping one
    // streams all 0.05, as the rest belongs to its next cycle, which starts at 0.03.
    const float to = settings.looping ? run->time : std::min(run->time, settings.duration);
    if (emissionOn) stream(emitter, to - from);

    if (run->time < settings.duration) return;
    run->emitting = settings.looping;
    // A looping system with no duration would otherwise burst on every step.
    run->burstDue = settings.duration > 0;
    run->time = settings.duration > 0 ? std::fmod(run->time, settings.duration) : 0;
}

/// Spreads the frame's births over its time and over the emitter's path, so a stream doesn't come in clumps.
void ParticleSystem::stream(const EmitterPose& emitter, float seconds) {
    const glm::vec3 path = emitter.position - run->lastPosition.value_or(emitter.position);
    // Distance is counted in emitter units: 10 world units at scale 2 earn as much as 5 at scale
    // 1.
    const float earned = settings.rate * seconds + settings.ratePerUnit * glm::length(path) / emitter.scale;
    // Also guards the division by earned below.
    if (!(earned > 0)) return;

    run->owed = std::min<float>(run->owed + earned, ParticleCloud::kCapacity);
    while (run->owed >= 1) {
        run->owed -= 1;
        // With 0.4 owed and 2 earned, births fall 0.7 and 0.2 of the frame ago, and 0.4 carries
        // over to the next frame.
        const float ago = clamp01(run->owed / earned);
        run->cloud.spawn(settings, {emitter.position - path * ago, emitter.rotation, emitter.scale}, seconds * ago);
    }
}

void ParticleSystem::spawn(int count, const EmitterPose& emitter) {
    for (int i = 0; i < count; ++i) run->cloud.spawn(settings, emitter, 0);
}

EmitterPose ParticleSystem::pose() const {
    constexpr float kSmallestScale = 1e-3f;
    // A mirrored object still gets a positive scale, and a flattened one a tiny scale, since
    // stream divides by it.
    return {object().position(), object().rotation(), std::max(std::abs(object().worldScale().y), kSmallestScale)};
}

void ParticleSystem::append(Batch& batch, const View& view) {
    run->cloud.append(batch, view, settings, pose());
}

void ParticleSystem::wake() {
    liveParticleSystems().add(*this);
    // Without a material it is stepped but not offered for drawing.
    if (sharedMaterial()) drawables().renderers.add(*this);
}

void ParticleSystem::rest() {
    liveParticleSystems().remove(*this);
    drawables().renderers.remove(*this);
}

void ParticleSystem::onEnable() {
    // Catches a play that came while inactive.
    if (autoPlay || run->emitting) play(Reach::Alone);
}

void ParticleSystem::onDisable() {
    run = Run();
    rest();
}

}  // namespace engine
