/*
 * Starts the built executable through a shell and judges it by its exit code, its output and the
 * files it leaves. Commands run inside the fixture's temporary folder, which is also the data
 * home, so the default save folder appears there as arkon. Both output streams go to one file that
 * the next run overwrites, so it has to be read before then.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/storage/FileStorage.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Starts the real executable, with no display server and no sound card.
class Program : public testing::Test {
protected:
    /// Runs a shell command in the temporary folder and answers its exit code.
    int run(const std::string& command) {
        // The brackets around the command make the redirection cover it even when it is several
        // commands. The variables are unset before it, so a case can still set SDL_VIDEODRIVER for
        // itself. The executable is expected beside the test program, whose path Linux gives in
        // /proc/self/exe.
        const std::string line = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && export "
            "XDG_DATA_HOME=$PWD ALSOFT_DRIVERS=null ARKON='{}' && ({}) >output 2>&1",
            folder.path().string(), (fs::read_symlink("/proc/self/exe").parent_path() / "arkon").string(), command);
        const int status = std::system(line.c_str());
        // A shell ended by a signal has no exit code and gives -1, which no expectation here
        // accepts.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output() const { return folder.read("output"); }

    harness::TemporaryFolder folder;
};

TEST_F(Program, RefusesToStartInOneClearLine) {
    // Kept open for the whole test, so that the program finds the folder in use.
    const FileStorage inUse(folder.path() / "busy");
    folder.write("file", "");
    // The large seed is 2 to the power of 64, one past the greatest allowed. The last case copies
    // the executable alone, away from its resources.
    const std::pair<const char*, const char*> cases[] = {
        {R"("$ARKON" --colour)", "--colour"},
        {R"("$ARKON" --device watch)", "--device"},
        {R"("$ARKON" --size 0x720)", "--size"},
        {R"("$ARKON" --seed -1)", "--seed"},
        {R"("$ARKON" --seed 18446744073709551616)", "from 0 to 18446744073709551615"},
        {R"("$ARKON" --data-dir busy)", "another copy"},
        {R"("$ARKON" --data-dir file)", "cannot use the save folder"},
        {R"(SDL_VIDEODRIVER=x11,wayland "$ARKON")", "no usable display"},
        {R"(mkdir bin && cp "$ARKON" bin && bin/arkon)", "resource folder is missing"}};
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(command);
        EXPECT_THAT(run(command), testing::AnyOf(1, 2));
        EXPECT_THAT(output(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output(), '\n'), 1) << output();
    }
}

TEST_F(Program, TellsItsOptionsAndVersionWithoutTouchingTheSave) {
    EXPECT_EQ(run(R"("$ARKON" --help)"), 0);
    EXPECT_THAT(output(), HasSubstr("--data-dir"));
    EXPECT_EQ(run(R"("$ARKON" --version)"), 0);
    EXPECT_THAT(output(), testing::StartsWith("Arkon "));
    EXPECT_FALSE(fs::exists(folder.path() / "arkon"));
}

TEST_F(Program, QuitsInOrderOnASignal) {
    // The old log goes first, or the one left by INT would end the wait for TERM at once. The
    // shell's wait hands on the program's exit code; death by the signal itself would give 130 or
    // 143, so 0 means that the program handled it.
    for (const char* signal : {"INT", "TERM"}) {
        // The first information line shows that the handlers are in place.
        EXPECT_EQ(run(fmt::format(R"(rm -f log; SDL_VIDEODRIVER=offscreen "$ARKON" --verbose --size 320x200 2>log &
                                     until [ -s log ]; do sleep 0.05; done; sleep 0.3; kill -{} $!; wait $!)",
                                  signal)),
                  0)
            << folder.read("log");
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "arkon"));
}

}  // namespace
}  // namespace engine
