#pragma once

#include "engine/scene/Event.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

/// The screen on which a special is aimed.
class SpecialTouchManager : public MenuParentNew {
public:
    static inline engine::Ref<SpecialTouchManager> instance;

    engine::Binding<> cancelAction;  ///< Runs after an aim has been given up.
    bool isActivated = false;        ///< An aim is in progress.

    void StopManager() {}
};

}  // namespace arkon
