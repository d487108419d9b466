/*
 * Builds and destroys the HUD, shows and hides it, and writes the battle's figures into its
 * gauges. Create and DestroyElements frame its whole life, while SetVisible switches it within
 * that. Three flags steer the rest: `create` guards what needs a built HUD, and `isVisible` and
 * `disable` feed TakesOrders, which Pause asks before it opens the panel.
 */
#include "specials/hud/LevelUIController.h"

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ValueBar.h"
#include "engine/platform/Device.h"
#include "specials/hud/MessagePlaneMain.h"
#include "specials/hud/Percent.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon {

namespace {

void ShowGauge(engine::ValueBar& bar, engine::Label& label, float value, float max) {
    // A value of 50 with a maximum of 200 reads "50/200", and the bar gets the same pair through
    // PercentOf.
    label.text = fmt::format("{}/{}", engine::toInt(value), engine::toInt(max));
    bar.setValue(PercentOf(value, max));
}

}  // namespace

void LevelUIController::Create() {
    if (!BeginCreate()) return;
    ShowLevelNumber();
    ConnectPad();
    lifeProgress->setValue(engine::ValueBar::kFull);
    energyProgress->setValue(engine::ValueBar::kFull);
    disable = false;
    EndCreate();

    // Stays after EndCreate(), because DisableHeight() returns 0 while `create` is unset. The
    // height is scaled from canvas units to pixels: a bar a tenth of the canvas high becomes 100
    // pixels on a device 1000 pixels high. The cast keeps the division from dropping the fraction.
    const float barPixels = DisableHeight() * static_cast<float>(engine::device().height) / engine::kCanvasHeight;
    TouchManager::instance->disableHeight = barPixels;
    // Puts the first row of notices at the top edge. Later calls change nothing.
    MessagePlaneMain::Init(0);
}

void LevelUIController::DestroyElements() {
    if (!create) return;
    DisconnectPad();
    // Must come before EndDestroy(), as DisableButtons() inside it works only while `create` is
    // set.
    SetVisible(false);
    StopUpdateHotSpecials();
    SpecialsMenu3d::instance->UnLoadResources();
    // The panel may have disabled the banners' graphics. They are restored for the next use, while
    // EndIntro has already made the objects inactive.
    ShowIntroTexts(true);
    EndDestroy();
}

void LevelUIController::DoLocalize() {
    if (!BeginLocalize()) return;
    replayString = Localization::GetString("SpecialMenu", "restart");
    levelString = Localization::GetString("SpecialMenu", "levelLabel");
    pauseLabel->text = Localization::GetString("UIControl", "pause");
}

void LevelUIController::SetVisible(bool visible) {
    topBar->setActive(visible);
    engine::logInfo("SET VISIBLE! = {}", visible ? "True" : "False");
    isVisible = visible;
    if (visible) {
        // Refreshes the texts on each showing, and draws the slots at once without waiting for the
        // repeating refresh.
        DoLocalize();
        ActivateButtons();
        UpdateHotSpecials();
    } else {
        DisableButtons();
        // A battle that ends early leaves nothing of itself over the next screen.
        EndIntro();
        HideFrozenFrame(false);
    }
}

float LevelUIController::DisableHeight() {
    if (!instance || !instance->create) return 0;
    return instance->topBar->child("Background").get<engine::CanvasRect>()->ownSize().y;
}

void LevelUIController::BarHP(float val, float valmax) {
    // The battle may push numbers before the HUD is built; they are dropped.
    if (create) ShowGauge(*lifeProgress, *lifeNumLabel, val, valmax);
}

void LevelUIController::BarEnergy(float val, float valmax) {
    if (create) ShowGauge(*energyProgress, *energyNumLabel, val, valmax);
}

void LevelUIController::BarLevelProccess(float val, float valMax) {
    // An inactive kills bar is left alone, but the label is still written. Its count comes from
    // Level and not from `val`.
    if (killsProgress->object().active()) killsProgress->setValue(PercentOf(val, valMax));
    killsProgressLabel->text = std::to_string(Level::instance->killsCount);
}

void LevelUIController::ActivateButtons() {
    if (!create) return;
    SetButtonsDisabled(false);
    for (const HotButton& hot : specialButtonsNew) hot.button->interactable = true;
    // Takes the highlight off the slot that is being given a special.
    if (currentSelected != kNoSelection) specialButtonsNew.at(currentSelected).background->sprite = spriteBg;
}

void LevelUIController::DisableButtons() {
    if (create) SetButtonsDisabled(true);
}

void LevelUIController::SetButtonsDisabled(bool disabled) {
    // The flag and the two buttons change together here, so TakesOrders agrees with what the
    // player can press.
    disable = disabled;
    pauseButtonNew->interactable = !disabled;
    replayButton->get<engine::Button>()->interactable = !disabled;
}

bool LevelUIController::TakesOrders() const {
    return isVisible && !disable && !Level::instance->IsWon() && !ArkonScript::instance->IsDead();
}

void LevelUIController::ShowLevelNumber() {
    const Level& level = *Level::instance;
    // A levelNumber of 5 with a DifficultyLevelAdd() of 20 shows as 25.
    levelLabel->text = fmt::format("{} {}", levelString, level.levelNumber + level.DifficultyLevelAdd());
}

}  // namespace arkon
