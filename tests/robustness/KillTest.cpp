#include <regex>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "robustness/Effort.h"
#include "robustness/PlayingProcess.h"
#include "robustness/SavedGame.h"

namespace robustness {
namespace {

constexpr int kKillsOfOneSave = 10;
constexpr int kMostChanges = 80;  ///< To the folder, before a kill: the saves of a few battles.
constexpr int kChangesInASave = 5;
constexpr int kLongestDelayMs = 400;
constexpr int kMoreBattlesThanItGetsTo = 1000;

/// The level after the last victory that the player announced, which it does once back on the hub.
int levelAnnounced(const std::string& output) {
    const std::regex victory(R"("level": ?(\d+), ?"won": ?true)");
    int level = 1;
    for (std::sregex_iterator line(output.begin(), output.end(), victory), end; line != end; ++line) {
        level = std::stoi((*line)[1]) + 1;
    }
    return level;
}

/// Moments are counted in changes to the folder, so a slow build is hit in the same places as a fast one. Two kills
/// in three follow a change at once, to land inside a save; the third comes some time later.
TEST(KilledProcess, StartsAgainWithWhatItHadFlushed) {
    engine::Random random(1);
    std::optional<harness::TemporaryFolder> folder;
    const int kills = rounds(6, 200);
    int halfWritten = 0;
    int furthestLevel = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        const bool firstStart = round % kKillsOfOneSave == 0;
        if (firstStart) folder.emplace();

        PlayingProcess game(folder->path(), round, kMoreBattlesThanItGetsTo);
        game.awaitChanges(random.whole(0, firstStart ? 2 * kChangesInASave : kMostChanges));
        const Standing flushed = flushedStanding(*folder);
        game.awaitChanges(random.whole(1, kChangesInASave));
        if (round % 3 == 2) std::this_thread::sleep_for(std::chrono::milliseconds(random.whole(0, kLongestDelayMs)));
        game.kill();
        const PlayingProcess::Ending ending = game.awaitEnd();
        ASSERT_TRUE(ending.killed) << ending.output;
        halfWritten += std::filesystem::exists(folder->path() / "store.json.tmp") ? 1 : 0;

        const Standing found = standingAtNextStart(*folder);
        EXPECT_GE(found, flushed);
        EXPECT_GE(found.level, levelAnnounced(ending.output));
        furthestLevel = std::max(furthestLevel, found.level);
    }
    EXPECT_GT(furthestLevel, 1) << "There was never any progress to lose";
    fmt::print("{} of {} kills left a save half done; the furthest level was {}\n", halfWritten, kills, furthestLevel);
}

}  // namespace
}  // namespace robustness
