#pragma once

#include "core/audio/AudioSourceRK.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// A gun's muzzle, which fires along its +z. Its projectiles are only for show: the unit deals the damage itself.
class ProjectileGenerator : public engine::Component {
public:
    int projectilesCount = 0;                        ///< For each start.
    int projectileSpeed = 0;                         ///< The force that pushes each one for a physics step.
    float delay = 0;                                 ///< Seconds before each one, the first too.
    engine::Ref<engine::Template> projectilePrefab;  ///< Has a Body.
    engine::Ref<engine::Template> muzzlePrefab;      ///< Optional.
    AudioClip clip;                                  ///< Optional.

    /// Fires beside whatever is still being fired.
    void StartProjectiles() { startRoutine(FireAll()); }

    void onDestroy() override;

private:
    engine::Routine FireAll();
    void Fire();

    engine::Ref<AudioSourceRK> audioSource;  ///< Of the last shot.
};

}  // namespace arkon
