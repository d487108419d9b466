/*
 * Exercises saved data from the bottom up: values stored as text under a key plus the profile
 * number, the registry of profiles, the top ten, the key pair, and the parsing and defaults of a
 * profile. The fixture runs the harness on an in-memory disk whose writes can be made to fail.
 * Prefs, Encryptor and Profile share the one global store, so a test can damage an entry directly
 * and then watch how the next call recovers.
 */
#include <gmock/gmock.h>

#include "core/save/Encryptor.h"
#include "core/save/Prefs.h"
#include "core/save/Profile.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/storage/Store.h"
#include "support/Harness.h"

namespace arkon {
namespace {

using engine::store;
using testing::ElementsAre;
using testing::FieldsAre;

// Memory storage with a switch: while full is set, a write reports no space and leaves the stored
// files as they were.
class Disk : public engine::MemoryStorage {
public:
    bool full = false;

    std::error_code write(const std::string& name, const std::string& bytes, const std::string& backupName) override {
        return full ? std::make_error_code(std::errc::no_space_on_device)
                    : MemoryStorage::write(name, bytes, backupName);
    }
};

class SaveTest : public testing::Test {
protected:
    static void makeProfiles(int count) {
        // The keys come first because creating them can wipe the store, as the test with another
        // key size shows; profiles made earlier could be lost.
        Encryptor::CreateKeysIfNeed();
        Prefs::SetCount(count);
        for (int i = 0; i < count; ++i) store().setString(Prefs::KeyOf("playerName", i), "Someone");
    }

    // Declared before the harness, which takes it in its initializer; members are built in order
    // of declaration.
    std::shared_ptr<Disk> disk = std::make_shared<Disk>();
    harness::Harness play{{.storage = disk}};
};

TEST_F(SaveTest, ValuesAreTextUnderTheProfileNumber) {
    makeProfiles(3);
    Prefs::SetNum(2);
    Prefs::SetFloat("playerScore", 12345678);
    // Seven significant digits are kept, so 12345678 is stored as 1.234568E+07 and comes back as
    // 12345680.
    EXPECT_EQ(store().getString("playerScore2"), "1.234568E+07");
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 12345680);

    Prefs::SetNum(1);
    // A look-up with a fallback stays silent about a missing key, while GetString below logs it
    // and answers "No Key".
    EXPECT_EQ(Prefs::GetIntOr("playerScore", 4), 4);
    EXPECT_TRUE(play.errors().empty());
    play.expectError("errror key = playerScore1");
    EXPECT_EQ(Prefs::GetString("playerScore"), "No Key");
}

TEST_F(SaveTest, ADamagedRegistryLosesNoProfile) {
    makeProfiles(2);
    for (const char* junk : {"", "many", "-1", "6", "99999999999"}) {
        store().setString("count", junk);
        store().setString("number", junk);
        // The stored count is junk, so the answer 2 has to come from the profiles themselves.
        EXPECT_EQ(Prefs::Count(), 2) << junk;
        EXPECT_EQ(Prefs::Num(), 0) << junk;
    }
}

TEST_F(SaveTest, AnEqualScoreGoesBelowAndTheLastRowDrops) {
    Prefs::ResetTop10();
    // The scores rise, so each new one takes row 1 and the table ends as 10, 9, 8 down to 1.
    for (int score = 1; score <= 10; ++score) {
        ScorePlayer player(std::to_string(score), score);
        EXPECT_EQ(Prefs::AddScorePlayer(player), 1);
    }
    ScorePlayer tied("tied", 8);
    ScorePlayer low("low", 2);
    // Rows 10, 9 and 8 stay above the tie, which takes row 4 and pushes the 1 out. The later 2
    // would go below the equal 2 in row 10, so it gets no row and the answer is 0.
    EXPECT_EQ(Prefs::AddScorePlayer(tied), 4);
    EXPECT_EQ(Prefs::AddScorePlayer(low), 0);
    EXPECT_EQ(Prefs::GetTop(5).Name(), "7");
    EXPECT_EQ(Prefs::GetTop(10).Name(), "2");
}

TEST_F(SaveTest, ALostPrivateKeyIsReplacedAndTheProfilesStay) {
    makeProfiles(1);
    const std::string firstKey = Encryptor::Publicey();
    store().removeCredential("privateKey");
    Encryptor::CreateKeysIfNeed();
    EXPECT_EQ(Prefs::Count(), 1);
    EXPECT_NE(Encryptor::Publicey(), firstKey);
    EXPECT_EQ(store().credential("privateKey"), Encryptor::PrivateKey());
}

TEST_F(SaveTest, APrivateKeyInTheClearMovesToTheCredentials) {
    makeProfiles(1);
    store().setString("privateKey", "old");
    Encryptor::CreateKeysIfNeed();
    EXPECT_EQ(Encryptor::PrivateKey(), "old");
    EXPECT_FALSE(store().has("privateKey"));
    EXPECT_EQ(Prefs::Count(), 1);
}

TEST_F(SaveTest, AKeyOfAnotherSizeStartsAfreshOnceACopyIsSetAside) {
    makeProfiles(1);
    EXPECT_FALSE(disk->exists("store.copy-1.json")) << "the first start has nothing to keep";
    store().setInt("keySize", 1024);
    Prefs::Save();
    // Save has put the store with the odd key size on disk; these bytes are what the copy must
    // hold later.
    const std::string before = disk->files.at("store.json");

    // The copy cannot be written, so the wipe must not happen either: the order is copy first,
    // then start afresh.
    disk->full = true;
    play.expectError("store.copy-1.json");
    Encryptor::CreateKeysIfNeed();
    EXPECT_EQ(Prefs::Count(), 1) << "the only copy is never wiped";

    disk->full = false;
    Encryptor::CreateKeysIfNeed();
    EXPECT_THAT(store().keys(), ElementsAre("keySize", "publicKey"));
    EXPECT_EQ(disk->files["store.copy-1.json"], before);
}

TEST_F(SaveTest, TheProfileDocumentToleratesBlanksAndNamesABadLine) {
    // The name ends at the first equals sign, so b keeps "x = y". Empty entries are skipped, an
    // empty value is kept, and the last entry may lack its semicolon.
    EXPECT_THAT(Profile::Parse("a = 1;\r\n;\r\nb = x = y;\nc = ;\nd = 4\r\n").value(),
                ElementsAre(FieldsAre("a", "1"), FieldsAre("b", "x = y"), FieldsAre("c", ""), FieldsAre("d", "4")));
    play.expectError("profile.txt:2:");
    EXPECT_FALSE(Profile::Parse("a = 1;\nb = 2\nc = 3"));
}

TEST_F(SaveTest, DefaultsFillOnlyWhatTheCurrentProfileLacks) {
    makeProfiles(2);
    Prefs::SetNum(1);
    Prefs::SetInt("optionsBlood", 0);
    engine::createObject("Profile").add<Profile>().CreateProfileKeys();
    EXPECT_EQ(Prefs::GetInt("optionsBlood"), 0);
    EXPECT_EQ(Prefs::GetInt("optionsMusic"), 1);
    // The defaults went to profile 1 alone; profile 0 still has no entry.
    EXPECT_FALSE(store().has("optionsMusic0"));
    EXPECT_EQ(Prefs::GetTop(10).Name(), "NoName");
}

}  // namespace
}  // namespace arkon
