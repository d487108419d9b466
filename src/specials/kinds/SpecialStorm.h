#pragma once

#include <vector>

#include "specials/SpecialContinious.h"

namespace arkon {

class AiControll;
class ArkonStormLightning;

/// Seizes the enemies on the field one by one with bolts from the tower, and then kills them all at once.
class SpecialStorm : public SpecialContinious {
public:
    engine::Ref<engine::SceneObject> sphereEffect;  ///< A template, shown at the tower. It ends by itself.
    engine::Ref<engine::SceneObject> hitEffect;     ///< A template, shown on each enemy.
    int countOfHittedUnits = 0;                     ///< The most that one storm seizes.

    void setSettings(const std::string& name) override;
    void TurnOn() override;
    void OnTurnOff() override;
    void DrawLast(const engine::Rect& /*rec*/) override {}
    void onGui() override;

private:
    enum Clip { Thunder, Bolt };

    void Timer() override;
    void GetTargets();
    void ShootToTarget();

    std::vector<engine::Ref<AiControll>> gos;  ///< Those to seize, in turn.
    std::size_t curTarget = 0;
    std::vector<engine::Ref<ArkonStormLightning>> lightnings;
    std::vector<engine::Ref<AudioSourceRK>> audioSourceLtng;
    engine::Ref<engine::SceneObject> sphereEffectObject;
};

}  // namespace arkon
