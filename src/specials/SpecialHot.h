#pragma once

#include "engine/scene/Ref.h"

namespace arkon {

class Special;

/// One slot of the HUD's hot buttons.
class SpecialHot {
public:
    static constexpr int kEmpty = -1;

    void SetSpecial(Special& sp, int index);
    void Clear() { *this = SpecialHot(); }
    void Select() {}

    engine::Ref<Special> SpecialItem() const { return special; }
    bool Chosen() const { return idx != kEmpty; }
    /// Into SpecialsLogic::specials.
    int Index() const { return idx; }

private:
    engine::Ref<Special> special;
    int idx = kEmpty;
};

}  // namespace arkon
