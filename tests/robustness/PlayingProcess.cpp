/*
 * Runs the autoplay program as a child that can be killed at a chosen moment. The moment is found
 * by counting inotify events in its data folder, and its output and errors come back through one
 * pipe, whose closing also tells that it has ended. After the start, awaitChanges and kill may be
 * called until awaitEnd collects the child.
 */
#include "robustness/PlayingProcess.h"

#include <array>
#include <climits>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace robustness {
namespace {

int checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

/// Takes the notifications that are waiting, and counts them.
int takeChanges(int watcher) {
    // Has room for one event with the longest name, since a read into less would fail, and is
    // aligned because events are read in place.
    alignas(inotify_event) std::array<char, sizeof(inotify_event) + NAME_MAX + 1> block{};
    const ssize_t length = ::read(watcher, block.data(), block.size());
    int count = 0;
    for (ssize_t at = 0; at < length; ++count) {
        // Events vary in length: a header of 16 bytes with a name padded to 16 takes 32.
        at += ssize_t{sizeof(inotify_event)} + reinterpret_cast<const inotify_event*>(&block.at(at))->len;
    }
    return count;
}

}  // namespace

PlayingProcess::PlayingProcess(const std::filesystem::path& dataFolder, int seed, int battles)
    : changes(checked(::inotify_init1(IN_CLOEXEC), "inotify_init1")) {
    // The watch is set before the fork, so the child's first changes are counted too.
    checked(::inotify_add_watch(changes, dataFolder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_TO),
            "inotify_add_watch");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("arkon-autoplay");
    const std::string seedText = std::to_string(seed);
    const std::string battlesText = std::to_string(battles);
    std::array<int, 2> ends{};
    // The pipe's own descriptors close on exec, and the child keeps just the copies that dup2
    // makes. The pipe therefore hangs up when the child ends.
    checked(::pipe2(ends.data(), O_CLOEXEC), "pipe2");

    process = checked(::fork(), "fork");
    if (process == 0) {
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) ::dup2(ends[1], stream);
        ::execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--seed", seedText.c_str(),
                "--battles", battlesText.c_str(), nullptr);
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    output = ends[0];
}

PlayingProcess::~PlayingProcess() {
    // A process of zero means it was already awaited. Killing it then would signal the test's own
    // process group.
    if (process != 0) {
        kill();
        awaitEnd();
    }
    ::close(output);
    ::close(changes);
}

bool PlayingProcess::awaitChanges(int count) {
    while (count > 0) {
        // The output is watched only for its hang-up, which needs no asking.
        std::array<pollfd, 2> watched{{{.fd = changes, .events = POLLIN}, {.fd = output}}};
        checked(::poll(watched.data(), watched.size(), -1), "poll");
        // Waiting changes are taken before a hang-up is heeded, so false means that the child
        // ended with too few of them.
        if (watched[0].revents == 0) return false;
        count -= takeChanges(changes);
    }
    return true;
}

void PlayingProcess::kill() const {
    ::kill(process, SIGKILL);
}

PlayingProcess::Ending PlayingProcess::awaitEnd() {
    std::string text;
    std::array<char, 4096> block{};
    // Reads to the end before waiting, because a child blocked on a full pipe would never exit.
    for (ssize_t count = 0; (count = ::read(output, block.data(), block.size())) > 0;) text.append(block.data(), count);
    int status = 0;
    ::waitpid(std::exchange(process, 0), &status, 0);
    return {.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            .exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            .output = std::move(text)};
}

}  // namespace robustness
