#include <algorithm>

#include "battle/spawning/Spawner.h"
#include "gallery/Still.h"
#include "support/Battle.h"

namespace {

using arkon::Level;
using harness::Harness;

/// Plays until a wave is announced, lets a crowd gather, and puts a bolt on the enemy nearest the tower.
void showBattle(Harness& play, int level) {
    harness::startBattle(play, {.level = level});
    const auto wave = Level::instance->clock.waves.spawners.back();
    harness::fightUntil(play, [&] { return wave->CurrentState() == arkon::Spawner::State::Spawning; });
    play.run(6);

    const auto units = harness::unitsOnField();
    const harness::Unit target = std::ranges::min(units, {}, [](const harness::Unit& unit) {
        return std::abs(std::abs(unit->Position().z - Level::instance->playingBorder.z) - 170);
    });
    play.fingerDown(harness::screenPointOf(target->object()));
    play.run(0.2);
}

void showWaveWarning(Harness& play) {
    harness::startBattle(play, {.level = 3});
    const auto wave = Level::instance->clock.waves.spawners.back();
    harness::fightUntil(play, [&] { return wave->CurrentState() == arkon::Spawner::State::Arrow; });
    play.run(2);
}

const gallery::Topic kTopic{
    {"battle-valley", [](Harness& play) { showBattle(play, 10); }, gallery::On::Both, true},
    {"battle-badland", [](Harness& play) { showBattle(play, 13); }, gallery::On::Both, true},
    {"battle-snowfield", [](Harness& play) { showBattle(play, 7); }, gallery::On::Both, true},
    {"battle-wave-warning", showWaveWarning, gallery::On::Both, true},
};

}  // namespace
