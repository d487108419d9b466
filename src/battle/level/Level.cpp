/*
 * Reads the balance and the saved progress, measures the field, and steps the battle each frame.
 * Unless paused, onUpdate advances the spawn clock, which leads to a release or to the check for
 * victory, and then the combo window. In a timed pause it only counts that pause down. The small
 * getters at the end choose values by difficulty, device and language.
 */
#include "battle/level/Level.h"

#include <cmath>

#include "battle/level/FreezeLoop.h"
#include "battle/tower/ArkonScript.h"
#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "progression/results/StatsLogic.h"
#include "specials/SpecialContinious.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {
namespace {

constexpr float kBorderRayLength = 2000;
// The field's half-extents where a ray finds no ground.
constexpr float kDefaultDepth = 200;
constexpr float kDefaultWidth = 350;
// The field's half-extents as shares of the ground on screen.
constexpr float kWidthShare = 1.25f;
constexpr float kDepthShare = 0.85f;

constexpr float kFontScreenHeight = 768;

bool isRussian() {
    return Localization::GetLanguage() == Localization::Languages::Russian;
}

}  // namespace

void Level::setSettings(const std::string& name) {
    pointScoreKoef = XMLTest::GetFloat(name, "PointScoreKoef");
    streak.ReadBalance(name);
    waveShare = {.percentOfUnits = XMLTest::GetFloat(name, "percentOfUnitsInWaves"),
                 .minimumUnits = XMLTest::GetInt(name, "minimumUnitsInWave"),
                 .minimumLevel = XMLTest::GetInt(name, "minimumWaveLevel"),
                 .percentSpawners = XMLTest::GetFloat(name, "percentWavePercent")};
    groupShare = {.percentOfUnits = XMLTest::GetFloat(name, "percentOfUnitsInGroups"),
                  .minimumUnits = XMLTest::GetInt(name, "minimumUnitsInGroups"),
                  .minimumLevel = XMLTest::GetInt(name, "minimumGroupsLevel"),
                  .percentSpawners = XMLTest::GetFloat(name, "percentGroupsPercent")};
    pillboxUnitDiv = XMLTest::GetInt(name, "pillboxUnitDiv");
    // This reads its own fixed section, whatever `name` is.
    balance = DifficultyBalance::Read();
}

void Level::Init() {
    if (init) return;
    FindSpawnPos();
    DoLocalize();
    init = true;
}

// Casts a ray through the middle of the screen's left edge and one through the middle of its
// bottom edge. The ground's distance from the tower, along z for the first and along x for the
// second, gives the half-extents. A left hit 280 away makes the collision border 280 wide to each
// side and the playing border 350; a bottom hit 200 away makes both 170 deep. The camera and the
// tower must therefore be in place before Init runs.
void Level::FindSpawnPos() {
    const glm::vec2 screen = engine::device().size();
    const glm::vec3 tower = arkon->object().position();
    const auto groundAt = [this](glm::vec2 screenPoint) {
        return engine::castRay(engine::Camera::main()->screenRay(screenPoint), kBorderRayLength, borderMask);
    };

    float widthSpawn = kDefaultWidth;
    float borderSpawn = 0;
    if (const auto left = groundAt({0, screen.y / 2})) {
        borderSpawn = std::abs(tower.z - left->point.z);
        widthSpawn = borderSpawn * kWidthShare;
    }
    const auto bottom = groundAt({screen.x / 2, 0});
    const float spawnDepth = bottom ? std::abs(tower.x - bottom->point.x) * kDepthShare : kDefaultDepth;

    playingBorder = {tower.x, tower.z, spawnDepth, widthSpawn};
    collisionBorder = {tower.x, tower.z, spawnDepth, borderSpawn};
}

void Level::ProfileLoad() {
    // Nothing is sold on credit, so a debt means a damaged save.
    for (const char* currency : {"playerScore", "playerZennars"}) {
        if (Prefs::GetFloatOr(currency, 0) < 0) Prefs::SetFloat(currency, 0);
    }
    // The outer max has the last word, so the level is at least 1 even when the store holds 0.
    // With 50 levels, a stored 60 becomes 50.
    levelNumber = levelAccess = std::max(1, std::min(Prefs::GetInt("playerLevel"), StatsLogic::LevelsCount()));
    levelScore = std::trunc(Prefs::GetFloat("playerScore"));
    levelZennars = Prefs::GetFloat("playerZennars");
    const int stored = Prefs::GetInt("difficulty");
    // The range is checked on the plain number, before the cast, since the difficulty later serves
    // as an array index and as a factor. Anything but 0 to 2 becomes NORMAL.
    const bool known = stored >= 0 && stored <= static_cast<int>(Difficulty::HARD);
    difficulty = known ? static_cast<Difficulty>(stored) : Difficulty::NORMAL;
    // Left in the store, a value beyond the end would make every battle a replay.
    Prefs::SetInt("playerLevel", levelNumber);
    Prefs::SetInt("difficulty", static_cast<int>(difficulty));
}

void Level::onUpdate() {
    if (!pause) {
        // Shows how many single enemies have left the queue: with 40 in the battle and 10 still to
        // come, the bar gets 30 of 40.
        LevelUIController::instance->BarLevelProccess(
            static_cast<float>(clock.maxCountOfMonsters - clock.countOfMonsters),
            static_cast<float>(clock.maxCountOfMonsters));
        Spawn();
        streak.Advance(engine::frameTime());
    } else if (pauseTimer) {
        PauseSpawn();
    }
}

void Level::Spawn() {
    // Nothing is released in a frame for which the clock answers false. Otherwise one single enemy
    // goes, or, with none left to release, the field is checked for victory; the spawners get
    // their turn in both cases.
    if (!clock.Advance(engine::frameTime())) return;
    if (clock.countOfMonsters > 0) {
        clock.ReleaseSingle();
    } else {
        ZeroMonsters();
    }
    clock.StartSpawners();
}

// Replaces whatever was left of an earlier pause, even a longer one: 5 seconds set over a
// remaining 20 leave 5.
void Level::SetPause(float t) {
    pause = pauseTimer = true;
    pauseTime = t;
}

// Keeps `pauseTime`, so that an interrupted timed pause can go on later. With both flags set this
// way, onUpdate does nothing at all.
void Level::SetPause() {
    pause = true;
    pauseTimer = false;
}

// If a timed pause still had 3 seconds left when the open-ended one began, the battle stays held
// and onUpdate counts those 3 down. With nothing left, it goes on at once.
void Level::SetUnPause() {
    pauseTimer = true;
    if (pauseTime <= 0) pause = false;
}

void Level::PauseSpawn() {
    pauseTime -= engine::frameTime();
    if (pauseTime < 0) pause = false;
}

void Level::AddSpecialToUsedList(SpecialContinious& sp) {
    instance->continiousSpecialsList.emplace_back(sp);
}

bool Level::ChangeLightSpecialIsWork() const {
    return isEarthquakeSpecialWork || isLaserSpecialWork || isShieldSpecialWork || isStormSpecialWork;
}

void Level::StartFreezeCourotine(float freezeTime, float freezeUpdateTimer, std::string_view /*specialName*/) {
    freezeLoop->Start(freezeTime, freezeUpdateTimer);
}

// With 50 levels to a difficulty, HARD adds 100, so its level 7 is the absolute level 107.
int Level::DifficultyLevelAdd() const {
    return StatsLogic::LevelsCount() * static_cast<int>(difficulty);
}

// The 0 for an index out of range adds nothing to life or damage, but as a factor on points it
// would wipe them out.
float Level::ForDifficulty(const DifficultyBalance::Values& values) const {
    const auto index = static_cast<std::size_t>(difficulty);
    return index < values.size() ? values[index] : 0;
}

const engine::Curve& Level::VandalCurrentDeviceCount() const {
    return TextureSelector::IsPhone() ? vandalsCount : vandalsCountPad;
}

const engine::Curve& Level::SpawnFreqCurve() const {
    return TextureSelector::IsPhone() ? spawnFreqCurveIphone : spawnFreqCurve;
}

const engine::Curve& Level::MinFreqCurve() const {
    return TextureSelector::IsPhone() ? minFreqCurveIphone : minFreqCurve;
}

std::shared_ptr<engine::Font> Level::LocalFont() const {
    return isRussian() ? fontRussian : fontEnglish;
}

int Level::CurrentDeviceScreenFontSize() const {
    const int onPhone = isRussian() ? fontSizeWideScreenRussian : fontSizeWideScreenEnglish;
    const int onTablet = isRussian() ? fontSizeRussian : fontSizeEnglish;
    const int size = TextureSelector::IsPhone() ? onPhone : onTablet;
    // The sizes are meant for a height of 768, so a 40 becomes 80 on a screen 1536 high.
    return engine::toInt(static_cast<float>(size * engine::device().height) / kFontScreenHeight);
}

}  // namespace arkon
