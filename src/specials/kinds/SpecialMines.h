#pragma once

#include "specials/Special.h"

namespace arkon {

class MineScript;

/// Lays a mine at every mark.
class SpecialMines : public Special {
public:
    engine::Ref<MineScript> mine;  ///< A template.
    float damageAdd = 0;           ///< For each research level above the first.
    float radiusAdd = 0;
    int countOfMines = 0;

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
};

}  // namespace arkon
