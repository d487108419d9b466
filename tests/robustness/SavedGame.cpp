/*
 * Reduces a saved game to a Standing by two routes. One decodes the store file as it lies on disk,
 * the other starts the game on the folder and reads back what its store has loaded. Both end in
 * standingIn, so a test can compare the two results field by field.
 */
#include "robustness/SavedGame.h"

#include <gtest/gtest.h>

#include "engine/platform/NumberText.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/Store.h"
#include "support/Hub.h"

namespace robustness {
namespace {

constexpr int kLevelsInDifficulty = 20;

// An absent key gives its fallback and an unparsable one gives 0. Difficulty 2 at level 5 counts
// as 2 * 20 + 5 = 45, and an empty store as level 1 with no points.
Standing standingIn(const engine::StoreEntries& entries) {
    const auto number = [&](const std::string& key, int fallback) {
        const auto entry = entries.find(key);
        return entry == entries.end() ? fallback : engine::parseInt(std::get<std::string>(entry->second)).value_or(0);
    };
    Standing standing{.level = number("difficulty0", 0) * kLevelsInDifficulty + number("playerLevel0", 1),
                      .points = number("playerPoints0", 0)};
    for (const auto& [key, value] : entries) {
        if (key.starts_with("upgrade") && !key.ends_with("NeedTime0")) standing.upgradeLevels += number(key, 0);
    }
    return standing;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Standing& standing) {
    return stream << "level " << standing.level << ", " << standing.points << " points, " << standing.upgradeLevels
                  << " upgrade levels";
}

harness::Options gameSavingIn(const harness::TemporaryFolder& folder) {
    return harness::game({.frameRate = 30, .storage = std::make_shared<engine::FileStorage>(folder.path())});
}

engine::StoreEntries flushedEntries(const harness::TemporaryFolder& folder) {
    // A game that hasn't saved yet leaves no file, which is no damage.
    if (!std::filesystem::exists(folder.path() / "store.json")) return {};
    const auto entries = engine::decodeEntries(folder.read("store.json"));
    EXPECT_TRUE(entries) << "The store is damaged";
    return entries.value_or(engine::StoreEntries{});
}

Standing flushedStanding(const harness::TemporaryFolder& folder) {
    return standingIn(flushedEntries(folder));
}

Standing standingAtNextStart(const harness::TemporaryFolder& folder) {
    harness::Harness play(gameSavingIn(folder));
    harness::awaitHub(play);
    engine::StoreEntries loaded;
    // Each value is read as a string, the alternative that standingIn takes out of an entry.
    for (const std::string& key : engine::store().keys()) loaded[key] = engine::store().getString(key);
    return standingIn(loaded);
}

}  // namespace robustness
