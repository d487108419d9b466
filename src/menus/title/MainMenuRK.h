#pragma once

#include "gui/menus/MenuParentNew.h"

namespace arkon {

/// The title screen.
class MainMenuRK : public MenuParentNew {
public:
    static inline engine::Ref<MainMenuRK> instance;

    void onCreate() override { instance = this; }
};

}  // namespace arkon
