/*
 * Plays against real failures of the operating system instead of a fake storage, and checks that a
 * failed save is reported with its path and reason and harms nothing saved before. Each fault
 * lasts as long as its object and undoes itself in the destructor, so the tests end it before they
 * look at what the next start finds. The typed suite needs two things of a fault: a constructor
 * that takes the folder, and kReason.
 */
#include <array>
#include <csignal>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "autoplay/Run.h"
#include "progression/results/ScoreMenuRK.h"
#include "robustness/PlayingProcess.h"
#include "robustness/SavedGame.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While it lives, the system refuses a write part of the way through, as a full disk does. Children inherit that.
class FullDisk {
public:
    static constexpr const char* kReason = "File too large";

    // By default SIGXFSZ kills the process. Once it is ignored, a write beyond the limit fails
    // with EFBIG instead, which is the error whose text kReason holds.
    explicit FullDisk(const fs::path& /*folder*/) : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usualLimit);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again in the destructor.
        const rlimit limit{kBytesLeft, usualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes first: with the usual handler back and the limit still low, a write could
        // end the process.
        setrlimit(RLIMIT_FSIZE, &usualLimit);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    static constexpr rlim_t kBytesLeft = 16;  // Less than the smallest store.

    sighandler_t usualHandler;
    rlimit usualLimit{};
};

/// While it lives, the folder can't be written to. Root, and what it starts, give up the right to do so anyway.
class ReadOnlyFolder {
public:
    static constexpr const char* kReason = "Permission denied";

    explicit ReadOnlyFolder(fs::path where) : folder(std::move(where)), usualBits(prctl(PR_GET_SECUREBITS)) {
        // Without the write permission, entries can't be created, renamed or removed in the
        // folder, though its files can still be read.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        // Without this bit, a program started by root would get the full rights back on exec. For
        // other users the call fails, and the permissions above are enough.
        prctl(PR_SET_SECUREBITS, usualBits | SECBIT_NOROOT);
        syscall(SYS_capget, &header, usualRights.data());
        Rights lesser = usualRights;
        // The right is cleared just in the effective set. It stays in the permitted one, from
        // which the destructor can take it back.
        lesser[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lesser.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, usualRights.data());
        prctl(PR_SET_SECUREBITS, usualBits);
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw.
        fs::permissions(folder, fs::perms::owner_all, ignored);
    }

private:
    using Rights = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    fs::path folder;
    int usualBits;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    Rights usualRights{};
};

template <class Fault>
class DiskFault : public testing::Test {
protected:
    void winFirstLevel() {
        autoplay::run({.battles = 1, .dataFolder = folder.path()}, [](const autoplay::BattleRecord&) {});
    }

    // The whole folder by file name, so a comparison also notices a leftover temporary file. The
    // map makes the unspecified order of the directory irrelevant.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> contents;
        for (const fs::path& file : fs::directory_iterator(folder.path())) {
            contents[file.filename()] = folder.read(file.filename());
        }
        return contents;
    }

    std::string message() const {
        return "Could not save " + (folder.path() / "store.json").string() + ": " + Fault::kReason;
    }

    harness::TemporaryFolder folder;
};
using Faults = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(DiskFault, Faults, );

TYPED_TEST(DiskFault, AProcessSaysWhyAndLeavesTheOldSaveWhole) {
    this->winFirstLevel();
    const auto before = this->files();
    {
        // The fault has to be there before the process starts, since a child inherits limits and
        // rights at its birth.
        const TypeParam fault(this->folder.path());
        EXPECT_THAT(PlayingProcess(this->folder.path(), 1, 1).awaitEnd().output, HasSubstr(this->message()));
    }
    EXPECT_EQ(this->files(), before);
    EXPECT_EQ(standingAtNextStart(this->folder).level, 2);
}

TYPED_TEST(DiskFault, ANewPlayerPlaysOnAndIsSavedOnceTheFaultIsGone) {
    {
        // Optional, so that the fault can be lifted while the game is still running.
        std::optional<TypeParam> fault(this->folder.path());
        harness::Harness play(gameSavingIn(this->folder));
        play.expectError(this->message());
        play.allowError("credentials.json");
        harness::startBattle(play);
        harness::fightUntil(play, [] { return arkon::ScoreMenuRK::instance->create; });
        play.run(1);
        harness::tap(play, "VictoryCanvas/NextButton");
        harness::awaitHub(play);
        EXPECT_THAT(this->files(), testing::IsEmpty());
        // Nothing was on the disk a line ago, so the level found below must be written between
        // here and the end of play, which is destroyed at the end of this block.
        fault.reset();
    }
    EXPECT_EQ(standingAtNextStart(this->folder).level, 2);
}

}  // namespace
}  // namespace robustness
