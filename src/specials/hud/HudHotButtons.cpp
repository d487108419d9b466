/*
 * Draws the hot slots from SpecialsLogic's hotsSpecials and passes a tap on one to SpecialsMenu3d.
 * Both redraws go through DrawHotButton: the repeating UpdateHotSpecials stops there, while
 * UpdateCoolDowns goes on to replace the bar and decide which buttons take taps. The refresh
 * methods share one pending call, so it must be started and stopped through them. Slide moves a
 * whole group between its two marker objects.
 */
#include <algorithm>

#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ValueBar.h"
#include "engine/tween/Tween.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/Percent.h"
#include "specials/hud/SpecialProgress.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon {

namespace {

constexpr float kRefreshSeconds = 3;
constexpr float kSlideSeconds = 0.7f;

const std::vector<SpecialHot>& Slots() {
    return SpecialsLogic::instance->hotsSpecials;
}

// Chosen() comes first, so an empty slot counts as not cooled down and its SpecialItem() isn't
// read. A percentage of 1 is a finished cooldown; 0.4 is still running.
bool IsCooledDown(const SpecialHot& hot) {
    return hot.Chosen() && hot.SpecialItem()->percentage >= 1;
}

}  // namespace

void LevelUIController::HotSpecialClick(int idx) {
    const SpecialHot& hot = Slots().at(idx);
    // `idx` is the slot, but the menu wants the special: if slot 0 holds special 7, the call
    // passes 7. An empty slot ignores the tap, and at() throws for a slot out of range.
    if (hot.Chosen()) SpecialsMenu3d::instance->UseFromHotButton(hot.Index());
}

void LevelUIController::UpdateHotSpecials() {
    for (int slot = 0; slot < std::ssize(Slots()); ++slot) {
        const SpecialHot& hot = Slots()[slot];
        DrawHotButton(slot);
        engine::logInfo("UpdateHotSpecials slot = {} idx = {} percentage = {}", slot, hot.Index(),
                        hot.Chosen() ? hot.SpecialItem()->percentage : 0);
    }
}

void LevelUIController::DrawHotButton(int slot) {
    const SpecialHot& hot = Slots()[slot];
    // Neither index is checked here, so specialButtonsNew needs an entry for each hot slot.
    const HotButton& view = specialButtonsNew[slot];
    // False for an empty slot as well as a ready one, so both get a bar of 0. Chosen() then tells
    // them apart for the icon and background.
    const bool cooling = hot.Chosen() && !IsCooledDown(hot);
    const auto& icons = cooling ? specialIconsSprite : activeSpecialIconsSprite;

    view.icon->sprite = hot.Chosen() ? icons[hot.Index()] : engine::Sprite();
    view.icon->setAlpha(hot.Chosen() ? 1 : 0);
    view.progress->setValue(cooling ? PercentOf(hot.SpecialItem()->percentage) : 0);
    view.background->sprite = hot.Chosen() ? spriteBg : spriteBgEmpty;
}

void LevelUIController::UpdateCoolDowns() {
    for (int slot = 0; slot < std::ssize(Slots()); ++slot) {
        const SpecialHot& hot = Slots()[slot];
        const bool ready = IsCooledDown(hot) && hot.SpecialItem()->bought;
        DrawHotButton(slot);
        // Must follow DrawHotButton, which has just set the bar for the cooldown. A slot at 0.4
        // goes back to 0 here, and a ready, bought one goes from 0 to full.
        specialButtonsNew[slot].progress->setValue(ready ? engine::ValueBar::kFull : 0);
        specialButtonsNew[slot].button->interactable = ready;
    }
}

void LevelUIController::StartUpdareHotSpecials() {
    // Without this, starting twice would leave two repeating calls. A restart also begins the wait
    // of kRefreshSeconds anew.
    cancelCall(&LevelUIController::UpdateHotSpecials);
    callRepeatedly(kRefreshSeconds, kRefreshSeconds, &LevelUIController::UpdateHotSpecials);
}

void LevelUIController::KeepRefreshing() {
    // Only a closing panel and a launched aim start the refresh, so a special used otherwise would keep its button
    // showing ready for the rest of the game.
    if (!isCallPending(&LevelUIController::UpdateHotSpecials)) StartUpdareHotSpecials();
}

void LevelUIController::StopUpdateHotSpecials() {
    engine::logInfo("StopUpdateHotSpecials...");
    if (!isCallPending(&LevelUIController::UpdateHotSpecials)) return;
    engine::logInfo("StopUpdateHotSpecials 2...");
    cancelCall(&LevelUIController::UpdateHotSpecials);
}

void LevelUIController::ShowHotSpecials() {
    Slide(*hotSpecialsGroup, true);
}

void LevelUIController::HideHotSpecials() {
    Slide(*hotSpecialsGroup, false);
}

void LevelUIController::Slide(engine::SceneObject& group, bool intoSight) const {
    const engine::SceneObject& place = intoSight ? *hotSpecialsBottomPos : *hotSpecialsTopPos;
    // An earlier slide may still be running towards the other marker, and both would drive the
    // same position.
    engine::killTweens(group);
    engine::tweenPosition(group, place.position(), kSlideSeconds).ease(engine::Ease::InOutElastic);
}

void LevelUIController::CancelHotkey() {
    // Cooling and empty slots become tappable here too, until UpdateCoolDowns next runs.
    for (const HotButton& hot : specialButtonsNew) hot.button->interactable = true;
    currentSelected = kNoSelection;
}

SpecialProgress& LevelUIController::ProgressBar() const {
    return *specialProgressObject->get<SpecialProgress>();
}

int LevelUIController::GetSpecialIndex(std::string_view spName) {
    const auto& specials = SpecialsLogic::instance->specials;
    const auto found = std::ranges::find_if(
        specials, [spName](const engine::Ref<Special>& special) { return special->specialName == spName; });
    // The distance from the start is the index, so a match on the third special returns 2. If two
    // share a name, the first wins.
    return found == specials.end() ? -1 : static_cast<int>(found - specials.begin());
}

}  // namespace arkon
