#pragma once

#include "gui/quads/HoldButton.h"

namespace arkon {

/// A quad that shows another texture while the finger is on it, and sounds when it is pressed and tapped.
/// Where a texture is missing, a press or a release leaves the one that shows.
class UIButtonPressAble : public HoldButton {
public:
    static UIButtonPressAble& Create(engine::Rect createRect, const TexturePtr& normalTex, const ButtonCallback& func,
                                     const TexturePtr& pressedTex, bool force = false);
    static UIButtonPressAble& Create(engine::Rect createRect, const TexturePtr& normalTex, const ButtonCallback& func,
                                     const TexturePtr& pressedTex, const ButtonCallback& onPress,
                                     const ButtonCallback& onRelease, bool force = false);

    void SetPlaySoundTouchUp(bool isPlay) { playSoundTouchUp = isPlay; }
    void SetPlaySoundTouchDown(bool isPlay) { playSoundTouchDown = isPlay; }

    void OnPressImplementation(int idx) override;
    void OnReleaseImplementation(int idx) override;

protected:
    void SetTextures(const TexturePtr& normalTex, const TexturePtr& pressedTex);

private:
    bool playSoundTouchUp = true;
    bool playSoundTouchDown = true;
};

}  // namespace arkon
