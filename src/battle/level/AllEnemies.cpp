/*
 * Loads the unit templates behind a loading screen and then starts the level. LoadingScreen fades
 * over, opens the loading screen and, a second later, starts LoadTemplates, which spreads the work
 * over frames and moves the bar. The screen's completion event then runs the caller's callback,
 * applies unit settings, and either generates the level or closes the screen. Once the templates
 * are loaded, later calls skip the loading, until Unload clears the flags.
 */
#include "battle/level/AllEnemies.h"

#include <array>

#include "battle/level/Level.h"
#include "battle/world/MaterialSwitcher.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "gui/menus/MenuParentNew.h"
#include "menus/fader/BlackScreen.h"
#include "menus/loading/LoadingScreenRK.h"
#include "progression/results/ScoreMenuRK.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

// Seconds.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.5f;
constexpr float kLoadDelay = 1;
constexpr float kCloseDelay = 0.5f;

// Slots 0 to 12 in the table below; a new slot needs a larger count, since the access is
// bounds-checked.
constexpr int kEnemySlots = 13;
constexpr int kLeader = -1;

/// A template and its slot in `enemies`, or kLeader.
struct UnitLoad {
    std::string_view path;
    int slot;
};

/// One to a frame; the empty path is a frame of rest. Each template has its own slot, so that a second load
/// running at the same time only fills the same slots again.
constexpr std::array<UnitLoad, 15> kUnitLoads{{
    {"Units/Unit/UnitVandalRK_2", 0},
    {"Units/Unit/UnitBochkaNew", 1},
    {"Units/Unit/UnitFlamerNew", 2},
    {"Units/Unit/UnitGrenadeNew", 3},
    {},
    {"Units/Unit/UnitVandalRK_2", 4},
    {"Units/Unit/UnitJediChiefNew", kLeader},
    {"Units/Unit/UnitKamikazeNew", 5},
    {"Units/Unit/UnitMissilerNew", 6},
    {"Units/Unit/UnitRocketLauncherNew", 7},
    {"Units/Unit/UnitRocketmanNew", 8},
    {"Units/Unit/UnitSubgunnerNew2", 9},
    {"Units/Unit/UnitWaspNew2", 10},
    {"Units/Unit/UnitJediBezFlagaNew", 11},
    {"Units/Unit/UnitTankToy", 12},
}};

// The loading bar, in steps: one for each of the paths above, then two leaps.
constexpr int kStepsWhenRegistered = 30;
// The 15 entries bring the bar to 15/34, about 44%; registration leaps to 30/34, about 88%, and
// the wave and group to 100%.
constexpr int kAllSteps = 34;

/// Moves the loading bar; awaiting the result ends the step.
engine::Wait progress(int steps) {
    // The cast comes before the division, which would otherwise be done in integers and give 0
    // until the last step.
    LoadingScreenRK::instance->RunToValue(static_cast<float>(steps) / kAllSteps);
    return engine::endOfFrame();
}

}  // namespace

void AllEnemies::LoadingScreen(engine::Ref<MenuParentNew> prevs, std::function<void()> onLoadComplete,
                               NeedToLoadType setLoadType) {
    loadType = setLoadType;
    // With nothing to load and no battle to start, the callback runs at once, without a fade.
    if (loaded && loadType == NeedToLoadType::None) {
        onLoadComplete();
        return;
    }
    // Copies loaded as it is now, so the choice made behind the fader agrees with the one below,
    // even if loading finishes in between.
    const auto behindTheFader = [prevs, onLoadComplete = std::move(onLoadComplete), wasLoaded = loaded] {
        if (prevs) prevs->DestroyElements();
        if (wasLoaded) {
            onLoadComplete();
            instance->StartLoadLevel();
        } else {
            instance->OpenLoadingScreen(onLoadComplete);
        }
    };
    BlackScreen::SwitchScreens(kFadeIn, behindTheFader, kFadeOut);
    // The delay exceeds the fade-in, leaving time for the loading screen to open before the
    // routine reports progress to it.
    if (!loaded) UIAnimation::DoCall(*this, [this] { startRoutine(LoadTemplates()); }, kLoadDelay);
}

void AllEnemies::OpenLoadingScreen(const std::function<void()>& onLoadComplete) {
    LoadingScreenRK& screen = *LoadingScreenRK::instance;
    screen.Create();
    screen.OnLoadComplete.subscribe(*this, onLoadComplete);
    screen.OnLoadComplete.subscribe(*this, [this] { SetSettings(); });
    // The load type is captured on opening, so a later LoadingScreen call can't change what this
    // completion does.
    screen.OnLoadComplete.subscribe(*this, [this, startsBattle = loadType != NeedToLoadType::None] {
        if (startsBattle) {
            StartLoadLevel();
        } else {
            LoadingScreenRK::instance->CloseAfter(kCloseDelay);
        }
    });
}

engine::Routine AllEnemies::LoadTemplates() {
    // Ends a routine that begins after another has finished the work; one that begins earlier runs
    // alongside it.
    if (loaded) co_return;
    LoadingScreenRK::instance->loadingType = LoadingScreenRK::LoadingType::secondHalf;
    allAiControlls.clear();
    enemies.resize(kEnemySlots);
    int steps = 0;
    for (const auto& [path, slot] : kUnitLoads) {
        if (!path.empty()) {
            // A reference, so the assignment fills the slot itself.
            engine::Ref<engine::Template>& held = slot == kLeader ? unitJediLeader : enemies.at(slot);
            held = engine::templates().load(path);
        }
        // Gives up the rest of the frame after each entry, so the screen can redraw between loads.
        co_await progress(++steps);
    }
    // Comes after the loop because it reads all the filled slots.
    RegisterUnits();
    co_await progress(kStepsWhenRegistered);

    // Replaces the list instead of appending, so a repeated load still leaves one wave.
    waves.assign(1, engine::templates().load("Units/Unit/Wave"));
    group = engine::templates().load("Units/Unit/Group");
    co_await progress(kAllSteps);

    ScoreMenuRK::instance->LoadFireWorks();
    // Set after the last wait, so a call made during loading still counts the templates as not
    // loaded.
    isResourcesLoaded = loaded = true;
}

std::vector<engine::Ref<engine::Template>> AllEnemies::UnitTemplates() const {
    // Works on a copy: dropping the empty entries here leaves the slot numbers in enemies
    // unchanged, and callers can use each result without a null check.
    auto all = enemies;
    all.push_back(unitJediLeader);
    std::erase(all, nullptr);
    return all;
}

void AllEnemies::RegisterUnits() {
    const auto all = UnitTemplates();
    engine::logInfo("Unit templates: {}", all.size());
    for (const auto& original : all) {
        engine::logInfo("{}", original->name());
        const auto unit = original->get<AiControll>();
        // Units are keyed by name and a later one replaces an earlier one, so the template that
        // fills both slot 0 and slot 4 leaves a single entry.
        allAiControlls[unit->unitName] = unit;
        MaterialSwitcher::instance->AddUnit(*original);
    }
}

void AllEnemies::SetSettings() {
    engine::logInfo("Time = {}", engine::realTime());
    for (const auto& original : UnitTemplates()) {
        const auto unit = original->get<AiControll>();
        // Applied to the templates themselves, before the level is generated in the handler
        // subscribed next.
        unit->setSettings(unit->SettingsName());
    }
}

void AllEnemies::StartLoadLevel() {
    Level& level = *Level::instance;
    level.setEnabled(false);
    // Generates the level whose number is already set, so levelNumber must be chosen beforehand.
    level.NextLevelGenerateSync(level.levelNumber);
    LoadingScreenRK::instance->LoadComplete();
}

void AllEnemies::Unload() {
    if (!loaded) return;
    // Emptied before unloadUnused, since references still held in these lists would keep their
    // templates in use.
    enemies.clear();
    waves.clear();
    engine::resources().unloadUnused();
    // Lets the next LoadingScreen call load everything again.
    isResourcesLoaded = loaded = false;
}

engine::Ref<AiControll> AllEnemies::GetAiControll(std::string_view key) {
    // An unknown name gives null, which callers must check; find, unlike the index operator, adds
    // no entry for it.
    const auto found = instance->allAiControlls.find(key);
    return found == instance->allAiControlls.end() ? nullptr : found->second;
}

}  // namespace arkon
