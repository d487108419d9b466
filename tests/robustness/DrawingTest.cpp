/*
 * Plays the same battle twice, once drawn and once not, and demands the same state at every
 * recorded moment. The state is kept as text, so a mismatch shows which unit or number went astray
 * and in which frame.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/tower/ArkonScript.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "robustness/Effort.h"
#include "support/Battle.h"

namespace robustness {
namespace {

/// Everything that decides the battle, to the last bit.
std::string stateOfBattle() {
    const arkon::ArkonScript& tower = *arkon::ArkonScript::instance;
    // The draw is made from a copy of the generator. Drawing from the original would advance it
    // and so alter the battle being watched.
    std::string state = fmt::format("frame {}: life {} energy {} money {} next draw {};", engine::frameCount(),
                                    tower.life, tower.energy, arkon::Level::instance->currentLevelScore,
                                    engine::Random(engine::rulesRandom()).real());
    for (const harness::Unit& unit : harness::unitsOnField()) {
        const glm::vec3 place = unit->object().position();
        state += fmt::format(" {} at {} {} {} with {};", unit->unitName, place.x, place.y, place.z, unit->life);
    }
    return state;
}

std::vector<std::string> courseOfBattle(const engine::Device& device, int level, bool drawn) {
    harness::Harness play(harness::game({.device = device, .frameRate = 20, .drawn = drawn}));
    harness::startBattle(play, {.level = level});
    const double end = engine::realTime() + rounds(20, 60);
    std::vector<std::string> course;
    bool killed = false;  // A lost battle pays nothing, so the money at the end can't tell.
    // The condition doubles as the recorder: it notes the state whenever it is asked, and ends the
    // fight once the time is up.
    harness::fightUntil(play, [&] {
        course.push_back(stateOfBattle());
        killed = killed || arkon::Level::instance->currentLevelScore > 0;
        return engine::realTime() >= end;
    });
    // Guards against comparing two runs that were both drawn or both not.
    EXPECT_EQ(engine::graphics() != nullptr, drawn);
    EXPECT_TRUE(killed) << "Nothing was killed";
    return course;
}

TEST(Drawing, NeverChangesTheCourseOfABattle) {
    // Small screens, because the drawing is done in software.
    const std::array devices{engine::Device::phone().resized({640, 360}), engine::Device::tablet().resized({512, 384})};
    // The usual run plays just level 12, on the phone. The thorough one plays all six and
    // alternates the devices, so round 3 is level 20 on the tablet.
    constexpr std::array kLevels{12, 5, 1, 20, 9, 16};
    for (int round = 0; round < rounds(1, kLevels.size()); ++round) {
        SCOPED_TRACE(round);
        const engine::Device& device = devices.at(round % devices.size());
        EXPECT_THAT(courseOfBattle(device, kLevels.at(round), true),
                    testing::ElementsAreArray(courseOfBattle(device, kLevels.at(round), false)));
    }
}

}  // namespace
}  // namespace robustness
