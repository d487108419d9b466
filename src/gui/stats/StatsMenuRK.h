#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/Fireworks.h"
#include "core/localization/ILocalized.h"
#include "core/settings/setSettingsInterFace.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

class ComboAniText;
class TextAnimated;

/// An end-of-battle screen that hosts counting lines of text. The game itself shows ScoreMenuRK instead.
class StatsMenuRK : public MenuParentNew, public ILocalized, public setSettingsInterFace {
public:
    static inline engine::Ref<StatsMenuRK> instance;

    engine::Ref<engine::SceneObject> statsCanvas;  ///< The heading and the buttons.
    glm::vec3 spawnPosVictory;                     ///< Where a victory title belongs.
    engine::Ref<engine::Template> flawlessTitle;
    engine::Ref<engine::Template> victoryTitle;
    engine::Ref<AudioSourceRK> musicSource;  ///< If set, it ends with the screen.

    // Filled by whoever makes the lines.
    std::vector<std::shared_ptr<TextAnimated>> listKills;
    std::vector<std::shared_ptr<ComboAniText>> comboAniTextList;

    // The battle
    bool result = false;  ///< It was won; the rest is known only then.
    bool loaded = false;  ///< There are no kill lines to wait for.
    int runAways = 0;
    int comboCount = 0;  ///< Kinds of streak.
    std::string topName;
    std::string percentageHits;
    std::string flawlessBonus;
    std::string currentScore;

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    void Create(bool win);
    void Create() override;
    void DestroyElements() override;
    void DoLocalize() override;

    std::string SettingsName() const override { return "statsMenu"; }
    void setSettings(const std::string& /*name*/) override {}

    /// The battle repeated a level already won, so its lines show no money.
    static bool IsReplay() { return instance->replay; }

    void LoadFireWorks() { fireworks.Load(); }
    void CreateFirework(float /*secs*/) { fireworks.Light(); }
    void DestroyFireWork() { fireworks.PutOut(); }

    // Bound to the buttons.
    void Next(int idx);
    void MainMenu(int idx);
    void Restart(int idx);

    // Hooks that nothing here gives a meaning.
    void FBFeed(int /*idx*/) {}
    void NoMercy() {}
    void OnRelease(glm::vec2 /*last*/) {}

    /// Loads the two titles in the current language.
    void LoadFlawless();
    static std::string GetKillInfo(const std::string& n, int c, float p);
    static std::string GetRunAway(const std::string& n, int c);

private:
    void RecordVictory();

    bool replay = false;
    Fireworks fireworks;
};

}  // namespace arkon
