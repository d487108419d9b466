/*
 * Checks that a Store gives back what was saved and does not lose data when files are damaged,
 * unreadable or cannot be written. A Store reads its values through a StorageDriver, either real
 * files in a temporary folder or a map in memory, and save() writes them back. Each successful
 * save turns the previous store.json into the backup, and several tests depend on that pair.
 * Opening a second Store on the same driver stands for the next run of the program.
 */
#include <csignal>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/platform/StartupError.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/storage/Store.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Saves level 1 and then level 2, so that the backup holds level 1.
void saveTwoLevels(StorageDriver& storage) {
    Store saved(storage);
    saved.setString("name", "Ada");
    saved.setFloat("score", 2.5f);
    for (const int level : {1, 2}) {
        saved.setInt("level", level);
        // ASSERT_TRUE returns from this helper alone, so a caller goes on even if a save fails.
        ASSERT_TRUE(saved.save());
    }
}

TEST(Store, KeepsAnyBytesAndEveryKindAcrossRuns) {
    const harness::LogWatch log;
    const harness::TemporaryFolder folder;
    // The literal "%41" looks like an escaped "A". It must come back as three characters, which
    // shows that the percent sign is escaped too.
    std::string everyByte = "%41";
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    {
        // The nested folders do not exist yet, so the driver has to create them. The inner scope
        // ends its hold on the folder before the second FileStorage opens it.
        FileStorage disk(folder.path() / "made/on/demand");
        Store first(disk);
        first.setString(everyByte, everyByte);
        first.setInt("least", std::numeric_limits<int>::min());
        first.setFloat("third", 1.0f / 3);
        first.setFloat("endless", std::numeric_limits<float>::infinity());
        first.setInt("gone", 1);
        first.remove("gone");
        ASSERT_TRUE(first.save());
        // Set after the last save, so the second store must not list it.
        first.setInt("unsaved", 1);
    }
    FileStorage disk(folder.path() / "made/on/demand");
    const Store second(disk);
    EXPECT_THAT(second.keys(), ElementsAre(everyByte, "endless", "least", "third"));
    EXPECT_EQ(second.getString(everyByte), everyByte);
    EXPECT_EQ(second.getInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(second.getFloat("third"), 1.0f / 3);
    EXPECT_EQ(second.getFloat("endless"), std::numeric_limits<float>::infinity());
    // A key that holds another kind counts as absent and gives the default.
    EXPECT_EQ(second.getString("least", "another kind"), "another kind");
}

TEST(Store, SurvivesTruncationAtEveryByte) {
    MemoryStorage whole;
    saveTwoLevels(whole);
    // Starts at length 0, so an empty file is treated as damage and not as a first run. The full
    // length is left out because that file is valid.
    for (size_t length = 0; length < whole.files["store.json"].size(); ++length) {
        SCOPED_TRACE(length);
        harness::LogWatch log;
        log.expectError("set aside as store.damaged-1.json");
        log.expectError("Loaded the backup");
        MemoryStorage storage = whole;
        storage.files["store.json"].resize(length);

        Store recovered(storage);
        // The damaged file held level 2, so a 1 proves that the values came from the backup.
        EXPECT_EQ(recovered.getInt("level"), 1);
        EXPECT_TRUE(recovered.save());
        EXPECT_EQ(storage.files["store.damaged-1.json"], whole.files["store.json"].substr(0, length));
        // Saving the recovered values unchanged must give the backup's exact bytes, so the output
        // has to be deterministic.
        EXPECT_EQ(storage.files["store.json"], whole.files["store.backup.json"]);
    }
}

TEST(Store, NeverWritesOverWhatItCannotRead) {
    // In order: a newer version, a cut-off escape, an integer above the int limit of 2147483647, a
    // number where text belongs, missing sections, and a root that is not an object.
    const std::vector<std::string> unreadable{
        R"({"version": 2, "texts": {}, "integers": {}, "floats": {}})",
        R"({"version": 1, "texts": {"a": "%4"}, "integers": {}, "floats": {}})",
        R"({"version": 1, "texts": {}, "integers": {"a": "3000000000"}, "floats": {}})",
        R"({"version": 1, "texts": {"a": 1}, "integers": {}, "floats": {}})",
        R"({"version": 1})",
        "[]"};
    harness::LogWatch log;
    log.expectError("set aside");
    const harness::TemporaryFolder folder;
    FileStorage disk(folder.path());
    for (const std::string& text : unreadable) {
        folder.write("store.json", text);
        Store fresh(disk);
        // The folder began without a backup, so the store starts empty instead of falling back as
        // in the truncation test.
        EXPECT_TRUE(fresh.keys().empty());
        fresh.setInt("level", 1);
        EXPECT_TRUE(fresh.save());
    }
    for (size_t i = 0; i < unreadable.size(); ++i) {
        // Each unreadable text gets the next free number, so six rounds leave six files with none
        // overwritten.
        EXPECT_EQ(folder.read(fmt::format("store.damaged-{}.json", i + 1)), unreadable[i]);
    }
}

TEST(Store, AFullDiskIsReportedAndLeavesBothVersionsWhole) {
    harness::LogWatch log;
    log.expectError("Could not save");
    const harness::TemporaryFolder folder;
    FileStorage disk(folder.path());
    saveTwoLevels(disk);
    const std::string current = folder.read("store.json");
    const std::string backup = folder.read("store.backup.json");
    Store saving(disk);
    saving.setInt("level", 3);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 20 bytes. The hard limit stays, so that the process may raise
    // the soft one again.
    const rlimit tiny{20, usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that save() can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = saving.save();
    // The limit applies to the whole process, so it is lifted before any check that might write
    // output to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("store.json"), current);
    EXPECT_EQ(folder.read("store.backup.json"), backup);
    // The failed save kept level 3 in memory, so the same store can try again. Level 2 then
    // becomes the backup.
    EXPECT_TRUE(saving.save());
    EXPECT_EQ(Store(disk).getInt("level"), 3);
    EXPECT_EQ(folder.read("store.backup.json"), current);
}

TEST(Store, RefusesASecondUserOfTheFolderUntilTheFirstIsGone) {
    const harness::TemporaryFolder folder;
    // Opens the folder and lets go of it at once, so a call succeeds only if nobody else holds it.
    const auto open = [&] { const FileStorage disk(folder.path()); };
    {
        const FileStorage first(folder.path());
        EXPECT_THAT(open, testing::ThrowsMessage<StartupError>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(open());
}

TEST(Store, KeepsCredentialsApartAndOwnerOnly) {
    const harness::TemporaryFolder folder;
    FileStorage disk(folder.path());
    saveTwoLevels(disk);
    Store first(disk);
    first.setCredential("key", "hush");
    // Clearing removes the ordinary values but must leave the credential, which the next store
    // still finds.
    first.clear();
    first.save();

    EXPECT_EQ(Store(disk).credential("key"), "hush");
    EXPECT_THAT(folder.read("store.json"), testing::Not(HasSubstr("hush")));
    EXPECT_EQ(fs::status(folder.path() / "credentials.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Store, ACopySetAsideOutlastsAWipe) {
    MemoryStorage storage;
    saveTwoLevels(storage);
    const std::string before = storage.files["store.json"];
    Store wiped(storage);
    for (int round = 0; round < 2; ++round) {
        // The second round sets aside a store that is already wiped. It must not replace the first
        // copy, which still holds both levels' result.
        EXPECT_TRUE(wiped.setCopyAside());
        wiped.clear();
        wiped.save();
    }
    EXPECT_EQ(storage.files["store.copy-1.json"], before);
}

}  // namespace
}  // namespace engine
