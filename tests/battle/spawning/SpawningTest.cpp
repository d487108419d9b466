/*
 * Checks what decides which enemies come and when. SpawnClock is driven by hand, tick by tick;
 * waves and groups of a level 7 battle are activated and watched until their units are on the
 * field; RandomSelector is fed units of set rareness and its draws are counted. The battle tests
 * need startBattle before they use Level::instance or AllEnemies::instance.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/level/AllEnemies.h"
#include "battle/level/SceneTag.h"
#include "battle/spawning/GroupGenerator.h"
#include "battle/spawning/WaveGenerator.h"
#include "battle/tower/ArkonScript.h"
#include "core/Tags.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "support/Battle.h"

namespace arkon {
namespace {

using namespace harness;

TEST(SpawnClock, SpreadsSpawnersAmongTheSinglesAndStartsWhateverRemains) {
    struct Case {
        int singles;
        int waves;
        std::vector<int> startTicks;
    };
    // Three spawners cut 20 singles into four stretches of 5, so they start at ticks 5, 10 and 15.
    // With 2 singles the last one leaves at tick 2, and from that tick on one spawner starts at a
    // time: 2, 3, 4. Without singles this begins at tick 1.
    for (const Case& c : {Case{20, 3, {5, 10, 15}}, Case{0, 2, {1, 2}}, Case{2, 3, {2, 3, 4}}}) {
        SpawnClock clock;
        clock.curLevel.resize(c.singles);
        clock.countOfMonsters = c.singles;
        clock.waves.spawners.resize(c.waves);
        clock.waves.count = c.waves;
        clock.RecalcFreqs();

        std::vector<int> started;
        for (int tick = 1; tick <= 25; ++tick) {
            const int waiting = clock.waves.count;
            if (clock.countOfMonsters > 0) clock.ReleaseSingle();
            clock.StartSpawners();
            if (clock.waves.count < waiting) started.push_back(tick);
        }
        EXPECT_EQ(started, c.startTicks) << c.singles;
    }
}

TEST(SpawnClock, TicksOnceAnIntervalEvenInFramesOfNoTime) {
    const Harness play;
    SpawnClock clock;
    // Equal bounds leave the draw no choice, so each interval is one second.
    clock.spawnFrequencyMin = clock.spawnFrequencyMax = 1;
    const auto ticksIn = [&](int frames, float secondsEach) {
        int ticks = 0;
        for (int i = 0; i < frames; ++i) ticks += clock.Advance(secondsEach) ? 1 : 0;
        return ticks;
    };
    EXPECT_EQ(ticksIn(10, 0), 1);
    EXPECT_EQ(ticksIn(45, 0.25f), 8);  // Four frames of countdown and one for the draw.
}

TEST(Wave, CountsDownAtAnEdgeAndThenWalksInThere) {
    Harness play(game());
    startBattle(play, {.level = 7, .quiet = true});
    const auto wave = Level::instance->clock.waves.spawners.back().as<WaveGenerator>();
    const int size = wave->Size();

    wave->Activate();
    play.run(0.9);
    EXPECT_EQ(wave->Meters(), 40);
    EXPECT_EQ(wave->Caption(), "40 m.");
    // 0.9 and 3.9 make 4.8 seconds, just short of the switch; the next 0.2 reach 5.0 and must
    // bring it.
    play.run(3.9);
    EXPECT_EQ(wave->CurrentState(), Spawner::State::Arrow);
    play.run(0.2);
    ASSERT_EQ(wave->CurrentState(), Spawner::State::Spawning);

    const glm::vec2 arrow = wave->arrow.Corner();
    const glm::vec2 screen = engine::device().size();
    // Counts the wave's units before they appear, so a later drop is the number lost: with a size
    // of 6 and two lost, 4 on the field + 6 - 4 = 6.
    const int toCome = SceneTag::LengthAi();
    play.runUntil([&] { return !wave; }, size);
    ASSERT_EQ(std::ssize(unitsOnField()) + toCome - SceneTag::LengthAi(), size)
        << "counting those that blew themselves up";
    const Unit last = unitsOnField().back();
    const glm::vec2 entry = screenPointOf(last->Position());
    // A corner at x 0 means the left edge, so the unit must project to the left of the screen;
    // otherwise it must lie beyond the right side.
    EXPECT_TRUE(arrow.x == 0 ? entry.x < 0 : entry.x > screen.x);
    EXPECT_NEAR(entry.y, arrow.y, screen.y / 5);
}

TEST(Group, ComesUnannouncedAndEndsEvenWhenEmpty) {
    Harness play(game());
    startBattle(play, {.level = 7, .quiet = true});
    const auto group = Level::instance->clock.groups.spawners.back();
    const int size = group->Size();
    auto& empty = engine::instantiate(*AllEnemies::instance->group->get<GroupGenerator>());
    empty.CreateGroup({});

    group->Activate();
    empty.Activate();
    play.run(0.6 * size);
    EXPECT_EQ(std::ssize(unitsOnField()), size);
    EXPECT_FALSE(engine::findWithTag(tags::kWave));
}

TEST(Wave, ABattleIsWonOnlyWhenItsWavesAndGroupsAreBeaten) {
    Harness play(game());
    startBattle(play, {.level = 7});
    const Level& level = *Level::instance;
    ASSERT_GT(level.clock.waves.count, 0);
    ASSERT_GT(level.clock.groups.count, 0);
    ArkonScript::instance->life = ArkonScript::instance->energy = 1e4f;

    ASSERT_TRUE(fightUntil(play, [&] { return level.IsWon(); }));
    EXPECT_EQ(level.clock.waves.count + level.clock.groups.count, 0);
    // maxCountOfMonsters leaves out the units of waves and groups, so the kills exceed it here.
    EXPECT_GT(level.killsCount, level.clock.maxCountOfMonsters);
}

TEST(RandomSelector, RarerKindsComeLessOftenAndNoWeightMeansTheSoldier) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    const auto sharesFor = [](const std::vector<float>& rareness) {
        constexpr int kDraws = 40000;
        RandomSelector selector;
        std::vector<Unit> kinds;
        for (const float value : rareness) {
            kinds.push_back(putUnit(kSoldier, {0, 400}));
            kinds.back()->rareness = value;
            selector.AddAiControll(*kinds.back());
        }
        selector.CountPercents();
        std::vector<float> shares(kinds.size() + 1);  // The last is the soldier's template.
        for (int i = 0; i < kDraws; ++i) {
            // For a template that is none of the kinds, find returns the end, and that index is
            // the extra last slot.
            shares[std::ranges::find(kinds, selector.ChooseRandom()->get<AiControll>()) - kinds.begin()] +=
                1.0f / kDraws;
        }
        return shares;
    };
    using Values = std::vector<float>;
    // The expected shares follow (1 - rareness / sum) / (kinds - 1): {1, 1, 2} gives 0.75 / 2 =
    // 0.375 twice and 0.5 / 2 = 0.25, where plain inverses would give 0.4, 0.4 and 0.2. That
    // formula has no value for a single kind, which must simply take every draw.
    const std::vector<std::pair<Values, Values>> cases{
        {{1, 1, 2}, {0.375f, 0.375f, 0.25f, 0}}, {{5}, {1, 0}}, {{0, 0}, {0, 0, 1}}, {{}, {1}}};
    for (const auto& [rareness, expected] : cases) {
        EXPECT_THAT(sharesFor(rareness), testing::Pointwise(testing::FloatNear(0.02f), expected));
    }

    const auto loaded = std::exchange(AllEnemies::instance->enemies, {});
    EXPECT_EQ(RandomSelector().ChooseRandom(), nullptr) << "with no templates there is nothing to fall back on";
    AllEnemies::instance->enemies = loaded;
}

TEST(RandomSelector, ADrawOfOneFallsBackEvenFromASingleKind) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    RandomSelector selector;
    const Unit only = putUnit(kSoldier, {0, 400});
    selector.AddAiControll(*only);
    selector.CountPercents();

    // The first draw from this seed has every bit set: the highest value the source gives.
    constexpr std::uint64_t kTopSeed = 3747935;
    // Stops the test if the generator ever changes, since the seed would then no longer give the
    // top value and the checks below would prove nothing.
    ASSERT_EQ(engine::Random(kTopSeed).real(), std::nextafter(1.0f, 0.0f));
    // Seeded right before each choice, so that ChooseRandom gets the first draw of the seed.
    engine::rulesRandom() = engine::Random(kTopSeed);
    EXPECT_EQ(selector.ChooseRandom(), AllEnemies::instance->enemies.front().get());
    engine::rulesRandom() = engine::Random(kTopSeed + 1);
    EXPECT_EQ(selector.ChooseRandom(), &only->object());
}

}  // namespace
}  // namespace arkon
