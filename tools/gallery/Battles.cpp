#include <algorithm>

#include <fmt/format.h>

#include "battle/spawning/Spawner.h"
#include "battle/tower/ArkonScript.h"
#include "core/localization/Localization.h"
#include "gallery/Still.h"
#include "support/Battle.h"
#include "support/LogWatch.h"

namespace {

using namespace arkon;
using harness::Harness;

/// Plays a level until its first wave is in this state, with a tower that recovers like a well upgraded one.
void playUntilWave(Harness& play, int level, Spawner::State state) {
    harness::startBattle(play, {.level = level});
    ArkonScript::instance->lifeRegen = 30;
    ArkonScript::instance->energyRegen = 30;
    const auto& waves = Level::instance->clock.waves.spawners;
    if (waves.empty()) return harness::fail(fmt::format("Level {} has no wave", level));
    const auto wave = waves.back();
    harness::fightUntil(play, [&] { return wave->CurrentState() == state; });
}

/// Lets a crowd gather, and puts a bolt on an enemy half way to the wall.
void showBattle(Harness& play, int level) {
    playUntilWave(play, level, Spawner::State::Spawning);
    play.run(6);

    const auto units = harness::unitsOnField();
    const auto target = std::ranges::min_element(units, {}, [](const harness::Unit& unit) {
        const Level::PlayingBorder screen = Level::CollisionBorder();
        return std::abs(std::abs(unit->Position().z - screen.z) - screen.zDif / 2);
    });
    if (target != units.end()) play.fingerDown(harness::screenPointOf((*target)->object()));
    play.run(0.2);
}

/// On the first level that has waves.
void showWaveWarning(Harness& play) {
    constexpr int kFirstLevelWithAWave = 4;
    playUntilWave(play, kFirstLevelWithAWave, Spawner::State::Arrow);
    play.run(2);
}

const gallery::Topic kTopic{
    {"battle-valley", [](Harness& play) { showBattle(play, 10); }, gallery::On::Both, true},
    {"battle-badland", [](Harness& play) { showBattle(play, 13); }, gallery::On::Both, true},
    {"battle-snowfield", [](Harness& play) { showBattle(play, 7); }, gallery::On::Both, true},
    {"battle-wave-warning", showWaveWarning, gallery::On::Both, true},
    {"battle-wave-warning-russian",
     [](Harness& play) {
         harness::finishBoot(play);
         Localization::SetLanguage(Localization::Languages::Russian);
         showWaveWarning(play);
     },
     gallery::On::Both, true},
};

}  // namespace
