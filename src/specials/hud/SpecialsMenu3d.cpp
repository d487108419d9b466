/*
 * Decides what a tap in the pause panel does: use a special, put it into a hot slot, or give up
 * the battle. Create and DestroyElements open and close the panel's state, while the HUD slides
 * the widgets, so callers here pair them with ShowPanel. When a special starts an aim, a cancel
 * action is left with SpecialTouchManager that pauses and opens the panel again.
 */
#include "specials/hud/SpecialsMenu3d.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "engine/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "gui/menus/YesNoWindow.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {

namespace {

LevelUIController& Hud() {
    return *LevelUIController::instance;
}

bool IsAiming() {
    return SpecialTouchManager::instance->isActivated;
}

}  // namespace

void SpecialsMenu3d::Create() {
    if (!BeginCreate()) return;
    Hud().replayButton->get<engine::Image>()->sprite = blueButtonSprite;
    // Chosen by the flag that CreateResignActive sets; DestroyElements clears it, so it holds for
    // one opening.
    if (resignActivePause)
        GUIMain::SetScreen(GUIMain::Screens::SpecialsMenu);
    else
        GUIMain::SetScreenSettings(GUIMain::Screens::SpecialsMenu);
    backgroundObject->setActive(true);
    EndCreate();
}

void SpecialsMenu3d::CreateResignActive() {
    // Create reads the flag, so it has to be set first.
    resignActivePause = true;
    Create();
}

void SpecialsMenu3d::DestroyElements() {
    // The HUD's button outlives the open panel but the sprite is loaded only for it, so the button
    // lets go before EndDestroy.
    Hud().replayButton->get<engine::Image>()->sprite = {};
    // Slots changed in the panel are saved here, on closing, and not at each choice.
    SpecialsLogic::HotsSave();
    GUIMain::SetScreenSettings(GUIMain::Screens::GameScreen);
    resignActivePause = false;
    backgroundObject->setActive(false);
    EndDestroy();
}

void SpecialsMenu3d::LoadSprites() {
    LoadSprite(blueButtonSprite, "/Buttons/blueButton");
    LoadSprite(greenButtonSprite, "/Buttons/greenButton");
    backgroundObject->get<engine::Image>()->sprite = CommonResources::instance->MainBackground();
}

void SpecialsMenu3d::DoLocalize() {
    if (!BeginLocalize()) return;
    warningString = Localization::GetString("SpecialMenu", "warning");
    SpecialsLogic::DoLocalize();
}

void SpecialsMenu3d::SpecialSelect(int idx) {
    engine::logInfo("Idx = {}", idx);
    // A tile answers a moment after its tap; by then another may have closed the panel.
    if (!create || !Hud().TakesOrders()) return;

    Special& special = SpecialsLogic::At(idx);
    // After SetType(Type::Hotkey, 2), choosing special 5 puts it into slot 2. An unbought special
    // changes no slot, but it ends the hotkey mode all the same.
    if (typeMenu == Type::Hotkey) {
        if (special.bought) {
            SpecialsLogic::HotKeySpecial(idx, hotKeyIdx);
            Hud().UpdateHotSpecials();
        }
        CancelHotKey(idx);
    } else if (special.CanBeUsed()) {
        // The panel is closed and the pause lifted before the special is used, so that it starts
        // in the running battle and an aim it begins isn't undone by the closing.
        Hud().ShowPanel(false);
        LevelUIController::KeepBattleTweensOnGameTime();
        GUIMain::SetUnPause();
        DestroyElements();
        Use(special);
        // Has to come after Use, since only then is it known whether the special started an aim.
        ReturnHereAfterAim();
    }
}

void SpecialsMenu3d::UseFromHotButton(int idx) {
    Special& special = SpecialsLogic::At(idx);
    // With the panel open, a hot button counts as a choice in it and can also fill a waiting slot.
    // With it closed, no way back to the panel is set, so a cancelled aim returns to the battle.
    if (create)
        SpecialSelect(idx);
    else if (Hud().TakesOrders() && special.CanBeUsed())
        Use(special);
}

void SpecialsMenu3d::Use(Special& special) {
    special.UseSpecial();
    Hud().KeepRefreshing();
    Hud().CheckBossMusic();
}

void SpecialsMenu3d::ReturnHereAfterAim() {
    if (IsAiming()) SpecialTouchManager::instance->cancelAction = {*this, &SpecialsMenu3d::Reopen};
}

void SpecialsMenu3d::Reopen() {
    GUIMain::SetPause();
    Create();
    Hud().ShowPanel(true);
}

void SpecialsMenu3d::onApplicationPause(bool paused) {
    // Acts on the return to the application, not on leaving it, and only during an aim.
    if (paused || !IsAiming()) return;
    // The aim has already paused the battle; pausing again would forget a slowed time.
    Create();
    // Set before StopManager, because it takes effect only while the aim is still on.
    ReturnHereAfterAim();
    SpecialTouchManager::instance->StopManager();
    Hud().UpdateSpecialsData();
}

void SpecialsMenu3d::SetType(Type newType, int hotKeyIdx) {
    typeMenu = newType;
    // Outside the hotkey mode the slot is kNoSlot, whatever the caller passed.
    this->hotKeyIdx = newType == Type::Hotkey ? hotKeyIdx : SpecialsLogic::kNoSlot;
}

void SpecialsMenu3d::CancelHotKey(int /*idx*/) {
    Hud().CancelHotkey();
    SetType(Type::UseSpecial, SpecialsLogic::kNoSlot);
    engine::logInfo("cancel hotkey");
}

void SpecialsMenu3d::OnReplayButton() {
    // The buttons stay off while the question is open; declining it turns them on again.
    DisableButtons();
    YesNoWindow& window = *YesNoWindow::instance;
    window.Create({*this, &SpecialsMenu3d::OnReplayAccepted}, {*this, &SpecialsMenu3d::OnReplayDeclined},
                  warningString);
    window.ShowMessage();
    window.BlockCanvas(*Hud().levelUICanvas->get<engine::Canvas>());
}

void SpecialsMenu3d::OnReplayAccepted(int) {
    // The panel is taken down and the pause lifted before the level restarts, so the new battle
    // doesn't begin under either.
    Hud().ShowPanel(false);
    DestroyElements();
    GUIMain::SetUnPauseWithoutSound();
    Level::instance->Restart();
    MusicRK::StopAllMusicExcept("mainTheme", 1);
}

void SpecialsMenu3d::DisableButtons() {
    Hud().DisableButtons();
}

void SpecialsMenu3d::ActivateButtons() {
    Hud().ActivateButtons();
}

}  // namespace arkon
