#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/effects/Fireworks.h"
#include "core/localization/ILocalized.h"
#include "engine/canvas/Sprite.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

/// The victory screen: what the battle earned and why, over the battlefield and its fireworks. Leaving it by any way
/// but the replay button banks the victory, once.
class ScoreMenuRK : public MenuParentNew, public ILocalized {
public:
    static inline engine::Ref<ScoreMenuRK> instance;

    engine::Ref<engine::SceneObject> victoryCanvas;
    engine::Ref<engine::SceneObject> ads2xGroup;
    engine::Ref<engine::SceneObject> uranusGroup;
    engine::Ref<engine::SceneObject> awardsPanelGroup;
    bool ads2xMoneyWork = false;  ///< The screen offers to double the money for a video.

    std::map<std::string, engine::Sprite, std::less<>> stickIconSprites;  ///< By unit name, while the screen is open.
    float earnedMoneyForLevel = 0;

    void onCreate() override { instance = this; }
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { SaveToNext(); }

    using MenuParentNew::Create;
    void Create(bool win, bool isReplay);
    void Create() override;
    void DestroyElements() override;
    void UnLoadResources() override;
    void DoLocalize() override;

    static bool IsReplay() { return instance->replay; }
    static bool IsWin() { return instance->result; }

    // Bound to the buttons.
    void Next();
    void MainMenu(int idx);
    void Restart(int idx);
    void On2xMoneyHandler();

    // The double-money offer
    void Refresh2xMoneySlot();
    /// Pays the battle's money a second time.
    void MultiplyMoney();
    void StartTotalMoneyAnimation();
    void ShowAwardPanel(bool bShow);
    void SetIcon(const engine::Sprite& iconSprite);
    void SetText(const std::string& newText);

    // For the battle's victory sequence
    void LoadFireWorks() { fireworks.Load(); }
    /// Lights one at the tower; the root's own particles keep a second share less of their gravity.
    void CreateFirework(float secs);
    void DestroyFireWork();
    void NoMercy() {}

    /// Banks the victory, once for each showing.
    void SaveToNext();

private:
    void LoadSprites() override;
    void ShowEarnings();
    void ShowCombos();
    void ShowBonuses();
    void ShowOffer();
    engine::Routine CountTotalUp();
    void Leave(void (*openNext)());

    Fireworks fireworks;
    engine::Ref<AudioSourceRK> musicSource;  ///< The music of a defeat.
    float totalMoney = 0;
    int adsMoneyTotal = 0;
    std::int64_t currentAnimScore = 0;  ///< What the count of the doubled money shows.
    bool replay = false;
    bool result = false;
    bool isAds2xMoneyGetted = false;
    bool saveProgress = false;  ///< This victory is banked.
};

}  // namespace arkon
