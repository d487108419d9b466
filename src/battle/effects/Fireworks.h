#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace arkon {

class AudioSourceRK;

/// The fireworks that a victory lights at the tower.
class Fireworks {
public:
    static constexpr std::string_view kFolder = "Fireworks/Prefabs";
    /// What lighting a template does to its particles' gravity.
    static constexpr float kGravityFactor = 0.0327f;

    void Load() { templates = engine::templates().loadFolder(kFolder); }
    /// Starts one of them at random, with its sound, in place of any that is burning.
    void Light();
    void PutOut();

    engine::Ref<engine::SceneObject> Burning() const { return burning; }

private:
    std::vector<engine::Ref<engine::Template>> templates;
    engine::Ref<engine::SceneObject> burning;
    engine::Ref<AudioSourceRK> sound;
};

/// Plays the particles below it again and again.
class FireworkShell : public engine::Component {
public:
    float delay = 0;   ///< Seconds to the first burst.
    float period = 0;  ///< Seconds.

    void onStart() override { callRepeatedly(delay, period, &FireworkShell::Burst); }

private:
    void Burst();
};

}  // namespace arkon
