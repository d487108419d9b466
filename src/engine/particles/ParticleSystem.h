#pragma once

#include <memory>

#include "engine/particles/ParticleCloud.h"
#include "engine/render/BatchRenderer.h"
#include "engine/scene/ActiveList.h"

namespace engine {

/// Whether a command to a particle system also goes to the systems on its object's descendants.
enum class Reach { WithChildren, Alone };

/// Emits, moves and draws one layer of particles; an effect is a tree of these, one to an object.
/// Unless told to wait, a system plays
/// whenever its object becomes active, and deactivation stops and clears it. At rest it costs nothing.
class ParticleSystem : public BatchRenderer {
public:
    /// With no settings and no material it emits nothing, and serves to command the systems below it.
    explicit ParticleSystem(ParticleSettings settings = {}, std::shared_ptr<Material> material = nullptr);

    ParticleSettings settings;  ///< May change at any time; what holds at birth affects only later particles.
    bool autoPlay = true;
    bool emissionOn = true;  ///< Off: the cycles go on but give birth to nothing.
    bool realTime = false;   ///< Runs on while game time is slowed or stopped.

    /// Starts the first cycle, unless the system is emitting already. An inactive one starts once it is active.
    void play(Reach reach = Reach::WithChildren);
    /// Ends the emission; the particles live out their lives.
    void stop(Reach reach = Reach::WithChildren);
    /// Removes the particles.
    void clear(Reach reach = Reach::WithChildren);
    /// Gives birth to `count` particles now, playing or not.
    void emit(int count);
    /// From now on this system and those below it play only when they are told to.
    void waitForPlay();

    void setStartColor(Color color) { settings.color = color; }
    void setStartSize(float size) { settings.size = size; }
    void setStartLife(float seconds) { settings.life = seconds; }

    bool isEmitting() const { return run->emitting; }
    /// Emitting, or with particles left.
    bool isAlive(Reach reach = Reach::WithChildren) const;
    /// From `play` to the death of the last particle at the latest; a looping system counts one cycle.
    float duration(Reach reach = Reach::WithChildren) const;
    std::span<const Particle> particles() const { return run->cloud.particles(); }

    /// The frame loop's side.
    void advance();

    void append(Batch& batch, const View& view) override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Run {
        ParticleCloud cloud;
        bool emitting = false;
        float time = 0;  ///< Into the present cycle; negative during the delay.
        bool burstDue = false;
        float owed = 0;  ///< The fraction of a particle that the rates have earned so far.
        std::optional<glm::vec3> lastPosition;
    };

    template <class Visitor>
    void forEachSystem(Reach reach, Visitor&& visit) const;
    /// Only between these two is the system stepped and offered to cameras.
    void wake();
    void rest();
    EmitterPose pose() const;
    void runCycle(const EmitterPose& emitter, float seconds);
    void stream(const EmitterPose& emitter, float seconds);
    void spawn(int count, const EmitterPose& emitter);

    Transient<Run> run;
};

/// Those that are emitting or have particles.
ActiveList<ParticleSystem>& liveParticleSystems();

}  // namespace engine
