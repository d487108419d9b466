#pragma once

#include <span>
#include <vector>

#include "gui/quads/Detector.h"
#include "gui/quads/IClickAble.h"

namespace arkon {

/// Turns the first finger, or else the left mouse button, into taps on the nearest element under it.
class ClickDetector : public Detector {
public:
    explicit ClickDetector(bool enable) : Detector(enable, "ClickDetector") {}

    void AddClickArea(IClickAble& iclick);
    void AddClickAreas(std::span<const engine::Ref<IClickAble>> iclicks);
    void RemoveArea(IClickAble& iclick);
    void ClearAreas() { clickAreas.clear(); }

    void Proccess() override;

    /// Marks the element on which a touch begins, and no other.
    void CheckButtonsTouchBegin(glm::vec2 pos);
    /// Taps the element at `pos`; false when there is none.
    bool CheckClickTouch(glm::vec2 pos);

protected:
    ClickDetector(bool enable, std::string_view name) : Detector(enable, name) {}

    /// Of elements at the same depth, the first registered.
    engine::Ref<IClickAble> FrontMost(glm::vec2 pos) const;

    std::vector<engine::Ref<IClickAble>> clickAreas;
};

}  // namespace arkon
