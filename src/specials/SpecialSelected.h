#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Marks the button of a grid's cell with the special that it stands for.
class SpecialSelected : public engine::Component {
public:
    int selected_idx = 0;

    void SetSpecialIndex(int idx) { selected_idx = idx; }
};

}  // namespace arkon
