#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "autoplay/Run.h"
#include "core/save/Prefs.h"
#include "engine/math/Random.h"
#include "engine/platform/Calendar.h"
#include "progression/profiles/ProfileLogic.h"
#include "robustness/Effort.h"
#include "robustness/SavedGame.h"
#include "support/Hub.h"

namespace robustness {
namespace {

using arkon::Prefs;
using engine::StoreEntries;
using engine::StoreValue;

constexpr int kProfiles = 3;
constexpr int kCurrent = kProfiles - 1;
/// A save with another size of key is another game's, and is replaced by design.
constexpr std::string_view kKeySize = "keySize";

struct Junk {
    const char* name;
    StoreValue value;
};

void PrintTo(const Junk& junk, std::ostream* stream) {
    *stream << junk.name;
}

bool belongsTo(const std::string& key, int profile) {
    return key.ends_with(std::to_string(profile)) && key.find("Top") == std::string::npos;
}

StoreEntries entriesOf(int profile, StoreEntries entries) {
    std::erase_if(entries, [profile](const auto& entry) { return !belongsTo(entry.first, profile); });
    return entries;
}

/// The keys that only the videos write.
void addRewardKeys() {
    for (const char* flag : {"2xMoneyBonus", "RestoreBonus", "AdsMoneySlot", "DailyBonus"}) {
        Prefs::SetInt(fmt::format("{}Locked", flag), 1);
    }
    for (const char* lock : {"2xMoney", "RestoreBonus", "AdsMoney", "DailyBonus"}) {
        Prefs::SetString(fmt::format("Start{}Time", lock), engine::formatDateTime(engine::now()));
        Prefs::SetString(fmt::format("End{}Time", lock), engine::formatDateTime(engine::now() + std::chrono::hours(1)));
    }
}

/// A save of three profiles, the last of which has won a battle.
class JunkInSave : public testing::TestWithParam<Junk> {
protected:
    JunkInSave() {
        {
            harness::Harness play(gameSavingIn(folder));
            harness::awaitHub(play);
            for (const char* name : {"Ann", "Bob"}) arkon::ProfileLogic::NewProfile(name);
            addRewardKeys();
        }
        playRound();
        sound = flushedEntries(folder);
    }

    /// Shops, fights and comes back, under the eye of the referee.
    void playRound() {
        autoplay::run({.battles = 1, .dataFolder = folder.path()}, [](const autoplay::BattleRecord&) {});
    }

    void expectPlayableWithJunkIn(const std::vector<std::string>& keys) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(keys, " ")));
        StoreEntries damaged = sound;
        for (const std::string& key : keys) damaged[key] = GetParam().value;
        folder.write("store.json", engine::encodeEntries(damaged));

        EXPECT_NO_THROW(playRound());

        const StoreEntries after = flushedEntries(folder);
        // Junk for the number of the current profile makes the first one current.
        const int played = damaged["number"] == sound["number"] ? kCurrent : 0;
        for (int profile = 0; profile < kProfiles; ++profile) {
            if (profile == played) continue;
            EXPECT_THAT(entriesOf(profile, after), testing::ContainerEq(entriesOf(profile, damaged)));
        }
    }

    /// The current profile's, and those that belong to no profile.
    std::vector<std::string> keysInUse() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : sound) {
            if (key != kKeySize && !belongsTo(key, 0) && !belongsTo(key, 1)) keys.push_back(key);
        }
        return keys;
    }

    harness::TemporaryFolder folder;
    StoreEntries sound;
};

INSTANTIATE_TEST_SUITE_P(, JunkInSave,
                         testing::Values(Junk{"empty", ""}, Junk{"bytes", "<size=1e9>{}%s\xff\xc3"},
                                         Junk{"notANumber", "NaN"}, Junk{"negative", "-7"},
                                         Junk{"leastInteger", "-2147483648"}, Junk{"greatestInteger", "2147483647"},
                                         Junk{"greatestFloat", "3.4E+38"}, Junk{"farFuture", "12/31/9999 11:59:59 PM"},
                                         Junk{"anotherKind", std::numeric_limits<int>::max()}),
                         [](const auto& test) { return test.param.name; });

TEST_P(JunkInSave, InEveryKeyAtOnceLeavesAPlayableGame) {
    std::vector<std::string> keys = keysInUse();
    std::erase(keys, "number");
    expectPlayableWithJunkIn(keys);
}

/// Every key in the long form. The short one takes the number of the current profile and one more key.
TEST_P(JunkInSave, InOneKeyLeavesAPlayableGame) {
    std::vector<std::string> keys = keysInUse();
    engine::Random random(std::string_view(GetParam().name).size());
    if (!isThorough()) keys = {"number", keys.at(random.index(keys.size()))};
    for (const std::string& key : keys) expectPlayableWithJunkIn({key});
}

}  // namespace
}  // namespace robustness
