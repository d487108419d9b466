#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The battle's HUD.
class LevelUIController : public engine::Component {
public:
    static inline engine::Ref<LevelUIController> instance;

    void onCreate() override { instance = this; }

    bool create = false;
    engine::Ref<engine::SceneObject> specialProgressObject;
    engine::Ref<engine::SceneObject> smokeEmberObject;

    void Create() { create = true; }
    static float DisableHeight() { return 0; }
    void SetVisible(bool /*visible*/) {}
    void BarHP(float /*val*/, float /*valmax*/) {}
    void BarEnergy(float /*val*/, float /*valmax*/) {}
    void BarLevelProccess(float /*val*/, float /*valMax*/) {}
    void LifeLow() {}
    void EnergyLow() {}
    void StartTimeline(int /*num*/) {}
    void StartVictoryTimeline() {}
    void StopVictoryTimeline() {}
    void FadeToBlack() {}
    void MakeClearAndRestart() {}
    void HideSpecialsScreenEffects() {}
    void HideFrozenFrame(bool /*hideAnimated*/) {}
    void ShowFrozenFrame(bool /*showAnimated*/) {}
};

}  // namespace arkon
