#include "support/Specials.h"

#include <fmt/format.h>

#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "specials/hud/LevelUIController.h"
#include "support/CanvasProbe.h"

namespace harness {

using namespace arkon;

void giveSpecials(const std::vector<int>& specials, int level) {
    SpecialsLogic::HotsCreate();
    for (int slot = 0; const int index : specials) {
        Special& special = SpecialsLogic::At(index);
        Prefs::SetInt("upgrade" + special.specialName, level);
        special.Reset();
        if (slot < SpecialsLogic::kHotSlots) SpecialsLogic::HotKeySpecial(index, slot++);
    }
    SpecialsLogic::HotsSave();
    LevelUIController::instance->UpdateHotSpecials();
}

void openPausePanel(Harness& play) {
    tap(play, "TopBar/PauseButton");
    play.run(1);
}

std::string tileOf(int special) {
    return TextureSelector::IsPhone() ? fmt::format("SpecialsGroup/Cell{}", special) : fmt::format("SpecialsGroupPad/{}", special);
}

void chooseInPanel(Harness& play, int special) {
    if (!isShowing(tileOf(special))) {
        drag(play, "SpecialsGroup/Grid", {0, special < SpecialsLogic::kSpecials / 2 ? -200 : 200});
        play.run(2);
    }
    tap(play, tileOf(special) + "/Button");
    play.run(0.15);
}

void tapHotButton(Harness& play, int slot) { tap(play, fmt::format("HotSpecial{}/Button", slot)); }

}  // namespace harness
