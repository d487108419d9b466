/*
 * Prepares the player's specials and then works their pause panel, hot buttons and aiming screen
 * through taps. Paths differ between phone and tablet, so tileOf supplies them to whatever touches
 * a tile.
 */
#include "support/Specials.h"

#include <fmt/format.h>

#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "specials/hud/LevelUIController.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"

namespace harness {

using namespace arkon;

void giveSpecials(const std::vector<int>& specials, int level) {
    SpecialsLogic::HotsCreate();
    for (int slot = 0; const int index : specials) {
        Special& special = SpecialsLogic::At(index);
        Prefs::SetInt("upgrade" + special.specialName, level);
        special.Reset();
        // The slot moves on only when it is filled. Of eight specials the first six take slots 0
        // to 5, and the last two get just their level and reset.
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
    return TextureSelector::IsPhone() ? fmt::format("SpecialsGroup/Cell{}", special)
                                      : fmt::format("SpecialsGroupPad/{}", special);
}

void chooseInPanel(Harness& play, int special) {
    if (!isShowing(tileOf(special))) {
        // The lower half of the indices is sought by dragging one way, the upper half the other.
        // There is one drag and no second look, so it has to be enough.
        drag(play, "SpecialsGroup/Grid", {0, special < SpecialsLogic::kSpecials / 2 ? -200 : 200});
        play.run(2);
    }
    tap(play, tileOf(special) + "/Button");
    play.run(0.15);
}

void tapHotButton(Harness& play, int slot) {
    tap(play, fmt::format("HotSpecial{}/Button", slot));
}

void placeMarks(Harness& play, const std::vector<glm::vec2>& places) {
    for (const glm::vec2& place : places) {
        // The mark's y is the world's z: {0, 100} becomes (0, 0, 100) on the ground.
        play.tap(screenPointOf(glm::vec3(place.x, 0, place.y)));
        play.run(0.4);  // Or a second tap in the same place would be a double one.
    }
}

void confirmAim(Harness& play) {
    tap(play, "AimingCanvas/ButtonGo");
}

void cancelAim(Harness& play) {
    tap(play, "AimingCanvas/ButtonCancel");
}

}  // namespace harness
