#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class ClipPlayer;
}

namespace arkon {

/// A soldier whose legs melt away under him as he walks, leaving a crawling torso.
class DisolveJointLife : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> aniRobot;
    float damage = 0;  ///< For the torso.
    float speed = 0;

    void onCreate() override;
    void onUpdate() override;

private:
    void LeaveTorso();
};

}  // namespace arkon
