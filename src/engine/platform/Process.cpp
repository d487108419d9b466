#include "engine/platform/Process.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kTrimThresholdBytes = 256 << 20;
constexpr int kMapThresholdBytes = 16 << 20;
/// The heap grows by at least this much at a time, so that most of each step is still untouched when it is asked to
/// take huge pages, and gets them as it is first used. The first step holds the resources and a battle of 800 enemies.
constexpr int kHeapStepBytes = 64 << 20;
constexpr std::uintptr_t kPageBytes = 4096;

char* heapAdvisedTo = nullptr;  ///< The end of the heap when it was last asked to take huge pages.

std::atomic<bool> quitSignalled = false;

}  // namespace

std::filesystem::path findResourceFolder(const std::string& application) {
    std::error_code error;
    const auto home = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    auto beside = home / "resources";
    auto installed = home.parent_path() / "share" / application / "resources";
    if (std::filesystem::is_directory(beside, error)) return beside;
    if (std::filesystem::is_directory(installed, error)) return installed;
    throw StartupError("the resource folder is missing: it is neither {} nor {}", beside.string(), installed.string());
}

void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);  // Setting the first stops this one from rising by itself.
    mallopt(M_TOP_PAD, kHeapStepBytes);
    heapAdvisedTo = static_cast<char*>(sbrk(0));
    // Grows the heap by a step before the resources load, so that they too land on huge pages.
    void* volatile step = malloc(kMapThresholdBytes / 2);  // Volatile, or the compiler drops the pair.
    free(step);
    adviseHugePages();
}

void adviseHugePages() {
    auto* const end = static_cast<char*>(sbrk(0));
    if (!heapAdvisedTo || end <= heapAdvisedTo) {
        if (heapAdvisedTo) heapAdvisedTo = end;  // A trim gave the top back: what grows again is new.
        return;
    }
    char* const from = heapAdvisedTo - reinterpret_cast<std::uintptr_t>(heapAdvisedTo) % kPageBytes;
    // Only advice: where the kernel keeps no huge pages, nothing changes.
    madvise(from, end - from, MADV_HUGEPAGE);
    heapAdvisedTo = end;
}

void releaseFreedMemory() {
    malloc_trim(0);
}

bool networkIsUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool up = false;
    for (const ifaddrs* link = first; link && !up; link = link->ifa_next) {
        up = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return up;
}

void catchQuitSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { quitSignalled = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int runUntilQuit(Engine& engine) {
    using Steady = std::chrono::steady_clock;
    auto nextFrame = Steady::now();
    while (!engine.exitCode() && !quitSignalled) {
        engine.runFrame();
        // Counting from the last deadline keeps the rate exact; a slow frame is not made up for with fast ones.
        const auto period = Steady::duration(std::chrono::seconds(1)) / targetFrameRate();
        nextFrame = std::max(nextFrame + period, Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
    return engine.exitCode().value_or(0);
}

}  // namespace engine
