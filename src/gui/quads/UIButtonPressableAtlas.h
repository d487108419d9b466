#pragma once

#include "gui/quads/HoldButton.h"

namespace arkon {

/// A silent press-and-hold button whose two looks are frames of one atlas. Its children run their callbacks with it.
class UIButtonPressableAtlas : public HoldButton {
public:
    static UIButtonPressableAtlas& Create(engine::Rect createRect, const PackedFrame& frame, const MaterialPtr& mat,
                                          const ButtonCallback& func, const PackedFrame& pressed,
                                          const ButtonCallback& onPress, const ButtonCallback& onRelease,
                                          bool inverse = false);

    void OnPressImplementation(int idx) override;
    void OnReleaseImplementation(int idx) override;

private:
    CornerUVs pressedUVs;
    CornerUVs unpressedUVs;
};

}  // namespace arkon
