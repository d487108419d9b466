#pragma once

#include "gui/quads/Tilting.h"
#include "gui/quads/UIButtonPressAble.h"

namespace arkon {

class UIPlaneAcceleratable : public Tilting<GUIPlaneController> {
public:
    static UIPlaneAcceleratable& Create(engine::Rect createRect, const TexturePtr& bg,
                                        IAcceleratableController& control, bool force = false);
};

/// Drifts by the tilt alone, wherever it is on the screen. It is made with UICamera::Instantiate.
class UIPlaneAcceleratableAngleOnly : public UIPlaneAcceleratable {
private:
    glm::vec2 Drift(glm::vec2 tilt) const override { return tilt * Controller()->DistanseAngle(); }
};

/// Makes no sound.
class UIButtonPressableAcceleratable : public Tilting<UIButtonPressAble> {
public:
    static UIButtonPressableAcceleratable& Create(engine::Rect createRect, const TexturePtr& normalTex,
                                                  const ButtonCallback& func, const TexturePtr& pressedTex,
                                                  const ButtonCallback& onPress, const ButtonCallback& onRelease,
                                                  IAcceleratableController& control);
};

}  // namespace arkon
