#pragma once

#include <vector>

#include "specials/SpecialContinious.h"

namespace arkon {

class AiControll;
class ElectrowallLightning;
class UpperBody;

/// Electrifies the wall: every enemy that comes near is held by a bolt of its own, as strong as the tower's.
class SpecialElectroWall : public SpecialContinious {
public:
    engine::Ref<engine::SceneObject> lightningHitVfx;  ///< A template.
    glm::vec3 position{0, 5, 0};                       ///< From a post to its lowest bolt.
    int countOfView = 3;                               ///< Bolts between two posts.
    float distanseToAttack = 0;                        ///< Along z, from the tower.

    void setSettings(const std::string& name) override;
    void TurnOn() override;
    void OnTurnOff() override;
    void onGui() override;

private:
    enum Clip { Hum, Crackle };

    void Timer() override;
    void StringPosts();
    bool IsInReach(glm::vec3 point) const;
    ElectrowallLightning& StrikeAt(glm::vec3 point) const;
    void Catch(AiControll& enemy) const;
    void Catch(UpperBody& torso) const;
    void ReleaseEnemies() const;

    engine::Ref<ElectrowallLightning> lightningPreFab;
    engine::Ref<engine::SceneObject> activeElectroWalls;  ///< Holds every bolt while the wall is up.
    engine::Ref<AudioSourceRK> lightningSound;
};

}  // namespace arkon
