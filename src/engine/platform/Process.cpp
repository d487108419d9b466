#include "engine/platform/Process.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include "engine/Engine.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kTrimThresholdBytes = 256 << 20;
constexpr int kMapThresholdBytes = 16 << 20;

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
