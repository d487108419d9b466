#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/level/ComboStreak.h"
#include "battle/level/DifficultyBalance.h"
#include "battle/level/KillCounts.h"
#include "battle/spawning/RandomSelector.h"
#include "battle/spawning/SpawnClock.h"
#include "battle/spawning/SpawnerShare.h"
#include "core/localization/ILocalized.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"

namespace engine {
class Font;
}

namespace arkon {

class ArkonScript;
class FreezeLoop;
class GroupGenerator;
class SpecialContinious;
class Upgrade;
class WaveGenerator;

/// The battle controller. It builds each battle behind the loading screen, releases the enemies, keeps the score and
/// declares the victory. The scene is never reloaded: between battles the level is disabled, cleared and generated
/// anew.
class Level : public engine::Component, public setSettingsInterFace, public ILocalized {
public:
    enum class GameMode : std::uint8_t { Story, Survival };
    enum class Difficulty : std::uint8_t { NORMAL, ADVANCED, HARD };
    using ComboStreakAchivements = arkon::ComboStreakAchivements;

    /// A rectangle on the ground, by its centre and half-extents.
    struct PlayingBorder {
        PlayingBorder(float x, float z, float xDif, float zDif)
            : x(x), z(z), xDif(xDif), zDif(zDif), xMax(x + xDif), xMin(x - xDif), zMax(z + zDif), zMin(z - zDif) {}

        float x, z, xDif, zDif, xMax, xMin, zMax, zMin;
    };

    static inline engine::Ref<Level> instance;

    // The scene

    engine::Ref<ArkonScript> arkon;
    engine::Ref<engine::SceneObject> loadingCanvas;  ///< Hidden when a battle starts.
    engine::Ref<FreezeLoop> freezeLoop;
    engine::Ref<Upgrade> arkonMaxLife, arkonPower;  ///< The higher level of the two picks the tower's model.
    std::vector<engine::Ref<engine::SceneObject>> locations;
    engine::Ref<engine::SceneObject> location;  ///< The one on show.
    int changeLocationAfter = 0;                ///< Levels.
    engine::LayerMask borderMask = 0;           ///< What the rays that measure the field can hit.
    /// The floating text of each combo.
    std::map<ComboStreakAchivements, engine::Ref<engine::Template>> comboObjects;
    std::shared_ptr<engine::Font> fontRussian, fontEnglish;
    /// Pixels on a screen 768 high; a phone counts as a wide screen.
    int fontSizeEnglish = 0, fontSizeWideScreenEnglish = 0, fontSizeRussian = 0, fontSizeWideScreenRussian = 0;

    // By absolute level: the number of enemies, and the longest and shortest wait in seconds between two single ones.
    engine::Curve vandalsCount, spawnFreqCurveIphone, minFreqCurveIphone;  ///< Phones.
    engine::Curve vandalsCountPad, spawnFreqCurve, minFreqCurve;           ///< Tablets.

    // The player's progress

    int levelNumber = 1;  ///< Counted from 1 within each difficulty.
    int levelAccess = 1;  ///< The highest level reached.
    Difficulty difficulty = Difficulty::NORMAL;
    GameMode gameMode = GameMode::Story;
    float levelScore = 0;      ///< The player's money.
    float prevLevelScore = 0;  ///< The same before the last purchase.
    float levelZennars = 0;
    bool replayLevel = false;  ///< This battle repeats one already won, and its kills pay nothing.

    // This battle

    bool pause = true;                             ///< Holds the spawn clock and the combo window.
    PlayingBorder playingBorder{0, 0, 0, 0};       ///< Enemies enter on its two z sides, just off the screen.
    engine::Ref<engine::SceneObject> parentUnits;  ///< Holds what was built for this battle.
    SpawnClock clock;

    float currentLevelScore = 0;  ///< Money earned by kills.
    float pointScoreKoef = 0;     ///< Money for one point.
    int points = 0, killsCount = 0, runAways = 0, shots = 0, hits = 0;
    KillCounts killsDictionary;
    std::map<ComboStreakAchivements, int> comboCounts;

    bool isFreezeSpecialWork = false, isLaserSpecialWork = false, isShieldSpecialWork = false;
    bool isStormSpecialWork = false, isEarthquakeSpecialWork = false;
    std::vector<engine::Ref<SpecialContinious>> continiousSpecialsList;  ///< Those started in this battle.

    void onCreate() override { instance = this; }
    void onUpdate() override;
    void onDisable() override { pause = true; }

    std::string SettingsName() const override { return "level"; }
    void setSettings(const std::string& name) override;
    void DoLocalize() override;

    // From boot to battle and back

    /// Measures the field from the camera's view, once a run.
    void Init();
    void ProfileLoad();
    /// Opens the loading screen, which has the battle generated and then starts it.
    void Load();
    void SpawnArkonAnimation();
    void StartLevel();
    /// Leaves the battle as lost, for the hub.
    void Restart();
    void Restart(int levelNum);

    /// Clears the field, the statistics and the light.
    static void ClearLevel();
    static void ClearLevelObjects();
    static void NullValues();

    // The battle's own pause

    /// For `t` seconds of game time.
    void SetPause(float t);
    /// Until SetUnPause.
    void SetPause();
    /// A timed pause still runs out.
    void SetUnPause();
    bool GetPause() const { return pause; }

    // Generation

    /// Builds the battle of `levelNumber`, a step a frame, moving the loading bar.
    void NextLevelGenerate();
    void NextLevelGenerateSync(int level);
    void SetLevelParameters(int level);
    void LocationGenerate();
    /// Lets go of the pictures of every location but the current one.
    void UnloadLocations();
    void CreateArkonModel();
    /// None when no template is loaded.
    const engine::SceneObject* ChooseRandomEnemy() const { return randomSelector.ChooseRandom(); }
    /// Adds `countTask` single enemies of one kind to the battle.
    void StarTaskUnitKill(const engine::SceneObject& original, int countTask);
    /// When one is due, builds a small wave or group on the spot and starts it.
    void SpawnWave();
    void SpawnGroup();

    // Score

    /// A kill. It counts only while the level is enabled.
    void AddPoints(int pts, std::string_view unitName, glm::vec3 position);
    void AddPoints(int pts, glm::vec3 position);
    /// Extends the kill streak, and shows above `position` the combo that it reaches.
    void ComboMaker(glm::vec3 position);
    void EndStreak() { streak.End(); }
    void AddRunAway(std::string_view unitName);
    void AddHit(bool hit);
    static float GetComboScore(ComboStreakAchivements combo);
    std::string GetComboAchievementString(ComboStreakAchivements combo) const;

    // Victory and defeat

    /// Starts the victory sequence if no enemy is left.
    void ZeroMonsters();
    /// From the victory until the next battle is generated. Nothing may harm the tower meanwhile.
    bool IsWon() const { return won; }
    /// The signals of the HUD's two closing timelines.
    void StopVictoryCrestSignal() { FiveSecondWinDelay(); }
    void StopDefeatChestSignal();
    /// Hands over to the victory screen.
    void FiveSecondWinDelay();
    /// A hook that nothing gives a meaning.
    void PressFiveSecondWin() {}

    // For the specials

    static void AddSpecialToUsedList(SpecialContinious& sp);
    /// A special that darkens the field is running.
    bool ChangeLightSpecialIsWork() const;
    /// For `freezeTime` seconds, freezes newcomers about every `freezeUpdateTimer`.
    void StartFreezeCourotine(float freezeTime, float freezeUpdateTimer, std::string_view specialName);

    // Properties

    /// As deep as the playing border, and as wide as the screen.
    static PlayingBorder CollisionBorder() { return instance->collisionBorder; }
    /// What the difficulty adds to `levelNumber` to make the absolute level.
    int DifficultyLevelAdd() const;

    const engine::Curve& VandalCurrentDeviceCount() const;
    const engine::Curve& SpawnFreqCurve() const;
    const engine::Curve& MinFreqCurve() const;
    std::shared_ptr<engine::Font> LocalFont() const;
    int CurrentDeviceScreenFontSize() const;

    float DifficultyPointsKoef() const { return ForDifficulty(balance.points); }
    /// The percents are shares gained with each level; the others are flat additions at this difficulty.
    float UnitsDifficultyLifeAddPercent() const { return balance.units.lifePercentAdd; }
    float UnitsDifficultyLifeAdd() const { return ForDifficulty(balance.units.lifeAdd); }
    float UnitsDifficultyDamagePercentAdd() const { return balance.units.damagePercentAdd; }
    float UnitsDifficultyDamageAdd() const { return ForDifficulty(balance.units.damageAdd); }
    engine::Ref<engine::SceneObject> ParentLevel() const { return parentUnits; }
    PlayingBorder PlayingBorderLevel() const { return playingBorder; }
    bool ReplayLevel() const { return replayLevel; }
    bool NeedArkonSpawnAnimation() const { return needArkonSpawnAnimation; }
    int DifficultyCurrentLevel() const { return difficultyCurrentLevel; }
    float PillboxDifficultyLifeAddPercent() const { return balance.pillbox.lifePercentAdd; }
    float PillboxDifficultyLifeAdd() const { return ForDifficulty(balance.pillbox.lifeAdd); }
    float PillboxDifficultyDamagePercentAdd() const { return balance.pillbox.damagePercentAdd; }
    float PillboxDifficultyDamageAdd() const { return ForDifficulty(balance.pillbox.damageAdd); }
    static int PillboxUnitDivSpawn() { return instance->pillboxUnitDiv; }

    /// The spawn clock's step for this frame.
    void Spawn();
    /// Counts a timed pause down by this frame.
    void PauseSpawn();

    // Hooks that nothing here gives a meaning.
    bool IsForceTouchAvailable() const { return false; }
    void SetForceTouchEnabled() { isForceTouchEnable = true; }
    void SpecialTutorialCheck() {}

    bool isForceTouchEnable = false;  ///< Read by nothing.

private:
    float ForDifficulty(const DifficultyBalance::Values& values) const;
    void FindSpawnPos();
    void ZoomIn();
    void DollyIn();

    engine::Routine Generate(int level);
    void DestroySingles();
    void PrepareField();
    void ReplaceTowerModel(int number);
    void ReplaceWall();
    void ReserveSpawnerUnits();
    void BuildSingle(const engine::SceneObject& original);
    void BuildSpawners();
    WaveGenerator& BuildWave(int size);
    GroupGenerator& BuildGroup(int size);
    engine::SceneObject& BuildUnit(const engine::SceneObject& original);
    void FinishGeneration(int level);

    bool IsFieldWon() const;
    void TurnOffSpecials();
    void PlayVictoryMusic();
    void PlayVictorySounds();
    void StopSpecials();

    DifficultyBalance balance;
    SpawnerShare waveShare{.percentOfUnits = 0.4f, .minimumUnits = 10};
    SpawnerShare groupShare{.percentOfUnits = 0.05f, .minimumUnits = 5};
    int pillboxUnitDiv = 0;

    bool init = false;
    bool pauseTimer = true;  ///< `pauseTime` is counting down.
    float pauseTime = 10000000;
    PlayingBorder collisionBorder{0, 0, 0, 0};

    RandomSelector randomSelector;
    int difficultyCurrentLevel = 0;
    int waveSize = 0, groupSize = 0;  ///< Units in each.
    int towerModelNumber = 0;         ///< Of the model last built; 0 for none.
    engine::Ref<engine::SceneObject> builtWall;
    bool needArkonSpawnAnimation = false;
    bool createBoss = true;  ///< False in a boss fight, which an empty field doesn't win.
    int spawnTimes = 0;
    bool won = false;

    ComboStreak streak;
    std::map<ComboStreakAchivements, std::string> comboTexts;
};

}  // namespace arkon
