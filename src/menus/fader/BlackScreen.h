#pragma once

#include <memory>

#include "core/timing/UIAnimation.h"
#include "engine/Resettable.h"

namespace engine {
class Material;
}

namespace arkon {

class GUIPlaneController;

/// Every change of screen goes through here. The actions may capture a screen's `this`: they end with the scene.
class BlackScreen : public engine::Component {
public:
    static inline engine::Ref<BlackScreen> instance;
    /// Called once, when the next switch has ended, and then emptied.
    static inline engine::Resettable<engine::Event<>> OnSwitchEnd;

    std::shared_ptr<engine::Material> blackMat;

    void onCreate() override { instance = this; }

    /// Runs `switchFunc` a frame or two from now, in place of any switch that is still waiting. No black is seen.
    static void SwitchScreens(Action switchFunc);
    /// The same, whatever the times are.
    static void SwitchScreens(float blackTime, Action switchFunc, float transparentTime);
    /// One fade of the black over `time` seconds; then `func`, and the black is gone.
    static void TurnScreen(float fromAlpha, float toAlpha, float time, Action func);

    /// The quad of the switch in flight; false between switches.
    static engine::Ref<GUIPlaneController> BlackPlane();

private:
    /// Drops the switch in flight, and lays a new quad over the screen.
    GUIPlaneController& Cover(float depth);
    void Uncover();
    void Switch(const Action& switchFunc);
    void EndSwitch();
    void EndTurn(const Action& func);

    engine::Ref<GUIPlaneController> plane;
    UIAnimation::Handle current;
};

}  // namespace arkon
