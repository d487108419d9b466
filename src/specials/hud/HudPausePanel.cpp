/*
 * Opens and closes the pause panel, fills its tiles and handles taps on the tablet's pad.
 * SpecialsMenu3d's `create` serves as the sign that the panel is open, and Pause toggles on it.
 * OpenPanel hides the freeze overlay and intro texts, and ClosePanel brings them back. While the
 * pad is in use, new tweens default to unscaled time, and ClosePanel ends that. Skull is a
 * separate pause with its own flag and no panel.
 */
#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/device/TextureSelector.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "progression/results/StatsLogic.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialTile.h"
#include "specials/hud/SpecialsGridAdapter.h"
#include "specials/hud/SpecialsMenu3d.h"
#include "specials/kinds/SpecialFreeze.h"

namespace arkon {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;

void ShowFreezeOverlay(bool shown) {
    const auto freeze = SpecialsLogic::instance->specials.at(SpecialsLogic::Freeze).as<SpecialFreeze>();
    // With no freeze running there is no overlay to bring back or take away, so both directions do
    // nothing.
    if (!Level::instance->isFreezeSpecialWork) return;
    if (shown)
        freeze->ShowFrozenFrame();
    else
        freeze->HideFrozenFrame();
}

}  // namespace

void LevelUIController::Pause(int idx) {
    // Closing is possible at any time, but opening needs TakesOrders(). A pause by Skull disables
    // the buttons, so the panel can't open on top of it.
    if (SpecialsMenu3d::instance->create)
        ClosePanel();
    else if (TakesOrders())
        OpenPanel(idx != 0);
}

void LevelUIController::OpenPanel(bool fromApplicationPause) {
    ShowPanel(true);
    GUIMain::SetPause();
    // Besides pause and replay, this makes each hot button tappable, even those that
    // UpdateCoolDowns had turned off.
    ActivateButtons();
    if (fromApplicationPause)
        SpecialsMenu3d::instance->CreateResignActive();
    else
        SpecialsMenu3d::instance->Create();
    UpdateSpecialsData();
    ShowFreezeOverlay(false);
    ShowIntroTexts(false);
}

void LevelUIController::ClosePanel() {
    GUIMain::SetUnPause();
    SpecialsMenu3d::instance->DestroyElements();
    ShowPanel(false);
    KeepBattleTweensOnGameTime();
    ShowIntroTexts(true);
    StartUpdareHotSpecials();
    ShowFreezeOverlay(true);
    // The rest applies only when a slot was being given a special. kNoSelection is -1, which at()
    // would answer with an exception.
    if (currentSelected == kNoSelection) return;

    const HotButton& selected = specialButtonsNew.at(currentSelected);
    selected.background->sprite = spriteBgSelected;
    selected.button->interactable = true;
    currentSelected = kNoSelection;
    // Shows the slot's new special at once, as the repeating refresh started above has yet to wait
    // out its first interval.
    UpdateHotSpecials();
}

void LevelUIController::ShowPanel(bool shown) {
    // At most one group is on: the phone's grid or the tablet's pad. Hiding turns off both.
    specialsGroup->setActive(shown && TextureSelector::IsPhone());
    specialsGroupPad->setActive(shown && !TextureSelector::IsPhone());
    replayButton->setActive(shown);
    levelLabel->object().setActive(shown);
    if (!shown) return;
    replayButton->child("Text").get<engine::Label>()->text = replayString;
    ShowLevelNumber();
}

void LevelUIController::KeepBattleTweensOnGameTime() {
    // The tiles popped in on real time. Left so, every tween the battle starts later would run on in its pauses.
    engine::setTweensUnscaledByDefault(false);
}

void LevelUIController::UpdateSpecialsData() {
    // The phone's grid fills its own cells through the adapter, so the tile loop below is for the
    // pad alone.
    if (TextureSelector::IsPhone()) {
        specialsGroup->getInTree<Molvex::SpecialsGrid::SpecialsGridAdapter>()->RefreshSpecials();
        return;
    }
    // Must precede PopIn: the game is paused by now, and tweens on game time would stand still
    // behind the panel.
    engine::setTweensUnscaledByDefault(true);
    const std::string levelShortStr = Localization::GetCommonString("levelShort");
    for (int i = 0; i < SpecialsLogic::kSpecials; ++i) {
        const Special& special = SpecialsLogic::At(i);
        const SpecialTile tile(PadCell(i));
        // A saved level of 3 gives the short level word and "3"; level 0 leaves the text empty.
        tile.Show(special, special.SavedLevel() > 0 ? fmt::format("{} {}", levelShortStr, special.SavedLevel()) : "");
        tile.button->interactable = tile.IsUncovered();
        tile.PopIn(i);
        engine::logInfo("UpdateSpecialsData {} bought = {} percentage = {} interactable = {}", i, special.bought,
                        special.percentage, tile.button->interactable);
    }
}

void LevelUIController::OnSelectSpecial(int idx) {
    engine::logInfo("OnSelectSpecial idx = {}", idx);
    engine::setTweensUnscaledByDefault(true);
    engine::SceneObject& cell = PadCell(idx);
    // Drops a tween still running on the tile, so that it doesn't pull at the scale together with
    // the press.
    engine::killTweens(cell);
    // The special is selected only when the press ends, 0.1 seconds after the tap. `cell` refers
    // to the tile itself and not to a local copy, so the capture stays valid after this method
    // returns, as long as the tile exists.
    engine::tweenScale(cell, kPressedScale, kPressSeconds).ease(engine::Ease::OutBack).onComplete([&cell, idx] {
        cell.setLocalScale(1);
        SpecialsMenu3d::instance->SpecialSelect(idx);
    });
}

engine::SceneObject& LevelUIController::PadCell(int idx) const {
    return specialsGroupPad->child(std::to_string(idx));
}

void LevelUIController::ConnectPad() {
    for (int i = 0; i < SpecialsLogic::kSpecials; ++i) {
        SpecialTile(PadCell(i)).button->clicked.subscribe(*this, [this, i] { OnSelectSpecial(i); });
    }
}

// Undoes ConnectPad when the HUD is destroyed. Otherwise building it again would subscribe a
// second handler, and one tap would select twice.
void LevelUIController::DisconnectPad() {
    for (int i = 0; i < SpecialsLogic::kSpecials; ++i) SpecialTile(PadCell(i)).button->clicked.clear();
}

void LevelUIController::Skull(int /*idx*/) {
    const bool plainBattle = StatsLogic::GetLevelType() == StatsLogic::LevelType::Normal &&
                             Level::instance->gameMode == Level::GameMode::Story;
    // Refused while the panel is open, because resuming here would unpause the battle underneath
    // it.
    if (!plainBattle || SpecialsMenu3d::instance->create) return;

    isPause = !isPause;
    if (isPause) {
        GUIMain::SetPause();
        DisableButtons();
    } else {
        ActivateButtons();
        GUIMain::SetUnPause();
    }
}

}  // namespace arkon
