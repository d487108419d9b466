/*
 * Feeds damaged stores, atlases and settings documents to the game and checks that it either reads
 * them or refuses them in an orderly way. Most tests take a sound text, damage a copy of it in
 * each round and look at the outcome. The generators start from a fixed seed, so a failing round
 * comes up again in the next run, and the loops stop at the first failure.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "core/settings/Documents.h"
#include "engine/platform/Process.h"
#include "engine/storage/Store.h"
#include "gui/quads/MyOpen.h"
#include "robustness/Effort.h"
#include "robustness/Mutation.h"
#include "support/Battle.h"
#include "support/Hub.h"
#include "support/TemporaryFolder.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

TEST(Fuzz, AStoreIsReadOrSetAsideForItsBackup) {
    // Held by a shared pointer, so the files outlast the game that writes them in the block below.
    const auto played = std::make_shared<engine::MemoryStorage>();
    {
        harness::Harness play(harness::game({.storage = played}));
        harness::awaitHub(play);
    }
    // The backup becomes an exact copy of the store, so a store restored from it must have the
    // very keys listed next.
    const std::string sound = played->files["store.backup.json"] = played->files["store.json"];
    const std::vector<std::string> keys = engine::Store(*played).keys();

    engine::Random random(1);
    for (int round = rounds(500, 50'000); round > 0 && !HasFailure(); --round) {
        SCOPED_TRACE(round);
        harness::LogWatch log;
        // A copy for each round, so that neither the damage nor the save below reaches the next
        // one.
        engine::MemoryStorage storage = *played;
        const std::string text = storage.files["store.json"] = mutated(sound, random);

        engine::Store store(storage);
        // An edit may leave the text readable, and then no keys are demanded. Once anything is
        // reported, the damaged text must be kept byte for byte under another name and the backup
        // must supply the keys.
        if (!log.errors().empty()) {
            log.expectError("store.json is damaged");
            log.expectError("Loaded the backup");
            EXPECT_EQ(storage.files["store.damaged-1.json"], text);
            EXPECT_EQ(store.keys(), keys);
        }
        // Whichever way it was loaded, the store must still take a value, save it and be readable
        // again.
        store.setInt("round", round);
        EXPECT_TRUE(store.save());
        EXPECT_EQ(engine::Store(storage).keys(), store.keys());
    }
}

TEST(Fuzz, AnAtlasIsRefusedOrGivesFiniteCoordinates) {
    // One frame is rotated and the other is not, so the edits reach both kinds.
    const std::string sound = R"({"frames": {"a": {"frame": {"x": 2, "y": 4, "w": 256, "h": 128}, "rotated": true},
"b": {"frame": {"x": 260, "y": 0, "w": 64, "h": 64}}}, "meta": {"size": {"w": 1024, "h": 512}}})";
    const harness::TemporaryFolder folder;
    fs::create_directory(folder.path() / "Atlas");
    harness::Harness play({.resourceFolder = folder.path()});
    play.expectError("Atlas/FuzzedUV.json");

    engine::Random random(1);
    for (int round = rounds(2000, 100'000); round > 0 && !HasFailure(); --round) {
        const std::string text = mutated(sound, random);
        folder.write("Atlas/FuzzedUV.json", text);
        for (const auto& [name, frame] : arkon::MyOpen::Open("Fuzzed")) {
            for (const glm::vec2& corner : arkon::MyOpen::GetUVs(frame)) {
                EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << text;
            }
        }
    }
}

/// The game's resources, with one document open to change.
class FuzzedDocument : public testing::TestWithParam<std::string> {
protected:
    FuzzedDocument() {
        const fs::path baked = engine::findResourceFolder("arkon");
        for (const fs::path& entry : fs::directory_iterator(baked)) {
            // The document under test gets no link, because writing through one would change the
            // real resources. The tests write it as a file of its own.
            if (entry.filename() != GetParam()) fs::create_symlink(entry, resources.path() / entry.filename());
        }
        std::ostringstream text;
        text << std::ifstream(baked / GetParam()).rdbuf();
        sound = text.str();
    }

    /// The document with some of its values made unreadable, which leaves it well-formed.
    std::string withJunkValues() {
        // None of these may contain a quote, a semicolon, an ampersand or a less-than sign, or the
        // document would no longer be well-formed.
        static constexpr std::array kJunk{"", "junk", "NaN", "1e99", "{", "{9}"};
        constexpr float kShareOfValues = 0.1f;
        const bool isXml = GetParam().ends_with(".xml");
        const std::string_view opening = isXml ? "=\"" : " = ";
        std::string text = sound;
        // A value runs from the opening to the next quote or semicolon. In a="12" the opening is
        // found at 1, the value starts at 3 and its end is at 5, so two characters are replaced.
        // The search goes on from the start of the value, and no junk contains an opening that
        // could be matched there.
        for (std::size_t at = 0; (at = text.find(opening, at)) != std::string::npos;) {
            at += opening.size();
            if (!random.chance(kShareOfValues)) continue;
            text.replace(at, text.find(isXml ? '"' : ';', at) - at, kJunk.at(random.index(kJunk.size())));
        }
        return text;
    }

    harness::TemporaryFolder resources;
    std::string sound;
    engine::Random random{1};
};
// The extension is dropped because a test name may not contain a dot.
INSTANTIATE_TEST_SUITE_P(, FuzzedDocument, testing::Values("balanceSettings.xml", "localize.xml", "profile.txt"),
                         [](const auto& test) { return fs::path(test.param).stem().string(); });

TEST_P(FuzzedDocument, IsReadOrRefusedInOneLineThatNamesIt) {
    for (int round = rounds(150, 10'000); round > 0 && !HasFailure(); --round) {
        SCOPED_TRACE(round);
        resources.write(GetParam(), mutated(sound, random));
        harness::Harness play({.resourceFolder = resources.path()});
        // Many edits do no harm, and a document that still passes has nothing more to prove. A
        // refused one must cause exactly one error, however many things are wrong with it.
        if (arkon::CheckDocuments()) continue;
        play.expectError(GetParam() + ":");
        EXPECT_EQ(play.errors().size(), 1);
    }
}

TEST_P(FuzzedDocument, StopsTheGameBeforeItTouchesTheSaveWhenCutShort) {
    // Cuts just before the first equals sign in the second half, so the text ends inside an entry.
    // Of 100 characters with such a sign at 57, the first 57 remain.
    resources.write(GetParam(), sound.substr(0, sound.find('=', sound.size() / 2)));
    const auto storage = std::make_shared<engine::MemoryStorage>();
    harness::Harness play(harness::game({.storage = storage, .resourceFolder = resources.path()}));
    play.expectError(GetParam() + ":");
    play.run(1);
    EXPECT_EQ(play.engine().exitCode(), 1);
    // The game is shut down before the storage is examined, so a save made on leaving would be
    // noticed too.
    play.quit();
    EXPECT_THAT(storage->files, testing::IsEmpty());
}

/// Such a game need not be winnable, and may complain; it must neither crash nor hang.
TEST_P(FuzzedDocument, WithJunkValuesStillLetsABattleRun) {
    constexpr double kBattleSeconds = 20;
    for (int round = rounds(3, 100); round > 0 && !HasFailure(); --round) {
        SCOPED_TRACE(round);
        resources.write(GetParam(), withJunkValues());
        harness::Harness play(harness::game({.frameRate = 30, .resourceFolder = resources.path()}));
        play.allowError("");
        harness::startBattle(play, {.level = random.whole(1, 20)});
        for (int second = 0; second < kBattleSeconds; ++second) {
            // The units are asked for anew each second, because the one aimed at may have died in
            // the meantime.
            const auto units = harness::unitsOnField();
            units.empty() ? play.run(1) : harness::holdOn(play, units.front()->object(), 1);
        }
    }
}

}  // namespace
}  // namespace robustness
