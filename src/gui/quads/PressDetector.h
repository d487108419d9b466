#pragma once

#include <optional>

#include "gui/quads/ClickDetector.h"

namespace arkon {

/// Also presses the element under a resting or moving finger, and releases it when the finger leaves or lifts.
/// Its elements are all IPressAble.
class PressDetector : public ClickDetector {
public:
    explicit PressDetector(bool enable) : ClickDetector(enable, "PressDetector") {}

    void Proccess() override;
    /// Releases what is no longer under `pos` and presses the nearest that is; false when nothing is.
    bool CheckPress(glm::vec2 pos);
    void UnPress() { ReleaseAllBut(std::nullopt); }

private:
    void FollowMouse();
    void ReleaseAllBut(std::optional<glm::vec2> heldAt);
};

}  // namespace arkon
