#pragma once

#include <string>

#include "core/audio/AudioSourceRK.h"
#include "engine/canvas/Element.h"
#include "engine/tween/Tween.h"

namespace arkon {

/// Makes the canvas button on its object give under the finger, and pulse to draw the eye. It works in a pause too.
class ButtonAnimation : public engine::Component, public engine::PointerListener {
public:
    std::string tweenButtonId;  ///< Buttons that share an id stop pulsing together. Empty is an id of its own.
    bool isLeaving = false;     ///< Pulses from the start.
    bool isNegotiveX = false;   ///< The button is mirrored.
    float pointerDownSize = 0.8f;

    // Companions, which give with the button when they are set.
    engine::Ref<engine::SceneObject> additionObject;
    engine::Ref<engine::SceneObject> additionObjectSecond;
    engine::Ref<engine::SceneObject> breathObject;  ///< Its BreathAnimation holds still during a press.

    AudioClip touchDownSound;
    AudioClip touchUpSound;

    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;

    void MakeLeaving();
    /// Stops every pulse and restores the full size.
    void StopLeaving();

private:
    bool IsInteractable() const;
    void SpringTo(float size);
    std::string PulseId() const;

    engine::Tween leavingTween;
};

}  // namespace arkon
