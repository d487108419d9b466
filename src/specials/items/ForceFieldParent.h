#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The dome over the tower, which swells out of the ground as it opens.
class ForceFieldView : public engine::Component {
public:
    static constexpr float kClosed = -1;
    static constexpr float kOpen = 1;

    /// It glides there, so that a value given in steps looks smooth.
    void SetOpenValue(float value) { wanted = value; }

    void onEnable() override;
    void onUpdate() override;

private:
    void Show();

    float wanted = kClosed;
    float shown = kClosed;
};

/// Opens and closes the force field, step by step on game time.
class ForceFieldParent : public engine::Component {
public:
    engine::Ref<ForceFieldView> shieldObject;
    float updateSpeed = 0.1f;  ///< The change of the open value in one step.

    void ShowShield();
    void HideShield();

private:
    engine::Routine StepTo(float goal, float interval);

    float shieldVal = ForceFieldView::kOpen;
};

}  // namespace arkon
