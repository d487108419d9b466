#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/ILocalized.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "gui/menus/MenuParentNew.h"

namespace engine {
class Button;
class Image;
class Label;
class Timeline;
class ValueBar;
}  // namespace engine

namespace arkon {

class SpecialProgress;

/// The battle's HUD: the top bar, the widgets of the pause panel, and the banners and overlays that open and close a
/// battle. It is built once and hidden between battles. The battle pushes its numbers in every frame.
class LevelUIController : public MenuParentNew, public ILocalized {
public:
    static constexpr int kNoSelection = -1;

    /// The widgets of one hot slot.
    struct HotButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> background;
        engine::Ref<engine::ValueBar> progress;  ///< Of the cooldown.
    };

    static inline engine::Ref<LevelUIController> instance;

    engine::Ref<engine::SceneObject> levelUICanvas;

    // The top bar
    engine::Ref<engine::SceneObject> topBar;  ///< As high as its child "Background".
    engine::Ref<engine::ValueBar> lifeProgress, energyProgress, killsProgress;
    engine::Ref<engine::Label> lifeNumLabel, energyNumLabel, killsProgressLabel, pauseLabel;
    engine::Ref<engine::Button> pauseButtonNew;

    // The hot buttons, and the bar of a running special that takes their place
    std::vector<HotButton> specialButtonsNew;
    engine::Ref<engine::SceneObject> hotSpecialsGroup, specialProgressObject;
    engine::Ref<engine::SceneObject> hotSpecialsTopPos, hotSpecialsBottomPos;  ///< Out of sight, and in sight.
    std::vector<engine::Sprite> specialIconsSprite, activeSpecialIconsSprite;  ///< By special: cooling down, and ready.
    engine::Sprite spriteBg, spriteBgEmpty, spriteBgSelected;
    int currentSelected = kNoSelection;  ///< The slot that is being given a special.

    // The pause panel
    engine::Ref<engine::SceneObject> specialsGroup;     ///< Phones: holds the scrolling grid.
    engine::Ref<engine::SceneObject> specialsGroupPad;  ///< Tablets: holds the tiles "0" to "11".
    engine::Ref<engine::SceneObject> replayButton;
    engine::Ref<engine::Label> levelLabel;

    // Banners and overlays
    engine::Ref<engine::SceneObject> startLevelTextTopObject, startLevelTextBottomObject;  ///< Each with a Timeline.
    engine::Ref<engine::Timeline> victoryTimelineObject, defeatTimelineObject;
    engine::Ref<engine::SceneObject> victoryUiCrest, defeatUiCrest;
    engine::Ref<engine::Image> blackFrame, frozenFrame;
    engine::Ref<engine::SceneObject> smokeEmberObject;  ///< Switched on by the falling tower, and off by the level.

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    void Create() override;
    void DestroyElements() override;
    void DoLocalize() override;

    void SetVisible(bool visible);
    bool IsVisible() const { return isVisible; }
    bool Show() const { return create; }
    /// The top bar's height in canvas units; 0 until the HUD is built.
    static float DisableHeight();

    void BarHP(float val, float valmax);
    void BarEnergy(float val, float valmax);
    /// Also shows the kill count.
    void BarLevelProccess(float val, float valMax);
    void LifeLow() {}
    void EnergyLow() {}

    void ActivateButtons();
    /// Locks the pause and replay buttons. The hot buttons keep their look, but use no special meanwhile.
    void DisableButtons();
    /// Whether the player may pause or use a special: the battle is on, undecided, and nothing else has the screen.
    bool TakesOrders() const;

    // HudHotButtons.cpp
    /// Uses the special in slot `idx`.
    void HotSpecialClick(int idx);
    void UpdateHotSpecials();
    /// Redraws the slots and leaves only the ready ones to be tapped.
    void UpdateCoolDowns();
    void StartUpdareHotSpecials();
    /// After a special's use: starts the refresh unless it runs already.
    void KeepRefreshing();
    void StopUpdateHotSpecials();
    void ShowHotSpecials();
    void HideHotSpecials();
    void CancelHotkey();
    SpecialProgress& ProgressBar() const;
    /// Springs the hot buttons, or the bar, to their place in the top bar or out of sight above it.
    void Slide(engine::SceneObject& group, bool intoSight) const;
    /// -1 when no special has the name.
    static int GetSpecialIndex(std::string_view spName);

    // HudPausePanel.cpp
    /// Opens or closes the pause panel. Any `idx` but 0 opens it as for a pause of the application.
    void Pause(int idx);
    /// Shows or hides the panel's widgets.
    void ShowPanel(bool shown);
    /// Puts the tweens started from now on back on game time, once the panel has gone.
    static void KeepBattleTweensOnGameTime();
    void UpdateSpecialsData();
    /// A tap on a tile of the tablet's pad.
    void OnSelectSpecial(int idx);
    /// A pause with no panel.
    void Skull(int idx);
    void CheckBossMusic() {}

    // HudSequences.cpp
    /// Announces the level whose absolute number is `num`.
    void StartTimeline(int num);
    void ShowStartText();
    void ShowTextAnimatied(std::string_view /*resultText*/) {}
    void StartVictoryTimeline();
    void StopVictoryTimeline();
    /// Darkens the screen, then plays the defeat timeline.
    void FadeToBlack();
    void StartDefeatTimeline();
    void StopDefeatTimeline();
    void MakeClearAndRestart();
    void ShowFrozenFrame(bool showAnimated);
    void HideFrozenFrame(bool hideAnimated);
    void HideSpecialsScreenEffects();

private:
    void SetButtonsDisabled(bool disabled);
    void ShowLevelNumber();

    void DrawHotButton(int slot);

    void OpenPanel(bool fromApplicationPause);
    void ClosePanel();
    engine::SceneObject& PadCell(int idx) const;
    void ConnectPad();
    void DisconnectPad();

    void ShowIntroTexts(bool shown);
    void EndIntro();

    std::string replayString, levelString;
    bool isVisible = false;
    bool disable = false;
    bool isPause = false;  ///< By Skull.
};

}  // namespace arkon
