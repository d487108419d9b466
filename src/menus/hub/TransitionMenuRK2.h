#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/audio/AudioSourceRK.h"
#include "core/localization/ILocalized.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

class BattleEnergyGauge;
class MoneyLabel;
class RepairPanel;
class StatIcons;
class TowerDisplay;

/// The hub: the screen between battles, from which every other screen and the next battle are reached.
/// Its start is the game's boot sequence. The rest of the game talks to it alone, and it passes the work on to its
/// parts.
class TransitionMenuRK2 : public MenuParentNew, public setSettingsInterFace, public ILocalized {
public:
    /// Chooses the prices of repair and refuel.
    enum class State : std::uint8_t { InGame, OutGame };

    static inline engine::Ref<TransitionMenuRK2> instance;

    // The scene
    engine::Ref<engine::SceneObject> loadingCanvas;
    engine::Ref<engine::SceneObject> transitionMenuCanvas;
    engine::Ref<engine::SceneObject> backdropCanvas;  ///< The tower is drawn between this and the hub's own canvas.
    engine::Ref<engine::SceneObject> backgroundObject;
    engine::Ref<engine::SceneObject> adsRewardRepairGroup;
    AudioClip startClip;

    // The parts
    engine::Ref<TowerDisplay> towerDisplay;
    engine::Ref<StatIcons> statIcons;
    engine::Ref<RepairPanel> repairPanel;
    engine::Ref<MoneyLabel> moneyLabel;
    engine::Ref<BattleEnergyGauge> energyGauge;

    State state = State::OutGame;

    void onCreate() override { instance = this; }
    void onStart() override;

    using MenuParentNew::Create;
    /// Does nothing when the hub is built.
    void Create(State newState);
    void Create() override;
    void DestroyElements() override;

    std::string SettingsName() const override { return "transition"; }
    void setSettings(const std::string& name) override;
    void DoLocalize() override;
    void UnLoadResources() override;

    /// If the hub is built: UpdatePermanently.
    void UpdateValues();
    /// Shows the player's name and the state of the tower.
    void UpdatePermanently();
    /// Shows the canvas again, with the player's name, level and money.
    void ShowGlobalMenu();
    void RefreshMoney();
    void StartTotalMoneyAnimation(float fromMoney, float toMoney);
    /// Offers repair and refuel where the tower needs them and the player can pay.
    void CheckRestoreButtons();
    /// Fills the tower's life and energy for free.
    void FullRestore();

    /// For panels that cover the tower.
    void HideArkonModelGlow();
    void ShowArkonModelGlow();

    // The battle energy
    void RefreshUranusState();
    void CheckUranusButtonAvailable();
    void LockUranusButton();
    void UnLockUranusButton();
    void LockStartButton();
    void UnlockStartButton();
    void ShowUranusTextVfx();

    /// Steps of the build: the names of the two left buttons, and each button lit while it leads to something to buy.
    void ShowButtonsTextAnimated();
    void HightlightSpecialsMenuButton(bool isHighlight);
    void HightlightUpgradesMenuButton(bool isHighlight);

    // Buttons
    /// `idx` is the tab of the upgrade screen.
    void ArkonUpgrade(int idx);
    void GoSkinMenu(int idx);
    void OnProfiles();
    void OnOptions();
    void Next(int idx);
    /// What Next does once the battle is paid for.
    void StartGame();
    /// Shows what a battle costs, while the hub is shown.
    void SpendUranusTextVfx();

private:
    void LoadSprites() override;
    void Build();
    void Highlight(std::string_view button, bool isHighlight, const engine::Sprite& lit, const engine::Sprite& normal);
    void ShowTutorials();
    /// Hands back the memory that the screen before took, once what it left is destroyed.
    engine::Routine ReleaseMemory();

    void LeaveFor(std::function<void()> openScreen);
    void LoadBattle();

    engine::Sprite highlightSpecialIcon, normalSpecialIcon, highlightUpgradeIcon, normalUpgradeIcon;
    std::string levelString;
    bool startingBattle = false;  ///< From Next until the hub is torn down.
};

}  // namespace arkon
