/*
 * Turns the command line into options, builds the platform services from them, and runs the game
 * until it quits. Parsing finishes before anything is opened, so a bad option ends the program
 * without a window. Failures reach main as exceptions, and their type decides the exit code.
 */
#include <limits>
#include <random>

#include <CLI/CLI.hpp>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/OpenAlAudio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/Process.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/platform/StartupError.h"
#include "engine/storage/FileStorage.h"

namespace {

constexpr const char* kApplication = "arkon";
// Exit codes: 1 when the game could not start, 2 when the command line was refused.
constexpr int kStartupFailure = 1;
constexpr int kBadOption = 2;

struct Options {
    std::string device = "phone";
    std::string size;
    bool fullscreen = false;
    std::string dataFolder;
    // A fresh seed for each run unless --seed replaces it. It is kept as text so that one check
    // and one conversion serve both sources.
    std::string seed = std::to_string(std::random_device()());
    bool verbose = false;
};

void declare(CLI::App& app, Options& options) {
    app.add_option("--device", options.device, "Play as a phone (1280x720, the default) or a tablet (1024x768)")
        ->check(CLI::IsMember({"phone", "tablet"}))
        ->option_text("phone|tablet");
    // The validator returns an empty string to accept the value; other text is the reason for
    // refusal that CLI11 puts in its error.
    app.add_option("--size", options.size, "Another screen size, in pixels")
        ->check([](const std::string& text) { return engine::parseScreenSize(text) ? "" : engine::kScreenSizeRule; })
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Scale the picture to the whole display");
    app.add_option("--data-dir", options.dataFolder, "Keep the save here instead of in $XDG_DATA_HOME/arkon")
        ->option_text("DIR");
    app.add_option("--seed", options.seed, "Start the random numbers from N")
        ->check([](const std::string& text) {
            return engine::parseExactly<std::uint64_t>(text)
                       ? std::string()
                       : fmt::format("expected a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max());
        })
        ->option_text("N");
    app.add_flag("--verbose", options.verbose, "Show information lines");
    app.set_version_flag("--version", "Arkon " ARKON_VERSION, "Print the version and exit");
}

engine::Device chooseDevice(const Options& options) {
    engine::Device device = options.device == "tablet" ? engine::Device::tablet() : engine::Device::phone();
    // A size replaces only the dimensions of the chosen device. With --device tablet and --size
    // 800x600, the game still plays as a tablet, on 800 by 600 pixels.
    if (const auto size = engine::parseScreenSize(options.size)) device = device.resized(*size);
    device.language = engine::systemLanguage();
    device.online = engine::networkIsUp();
    return device;
}

int play(const Options& options) {
    // Set before the first information line, so that the seed below already obeys --verbose.
    // Passing a logged seed back through --seed starts the random numbers from the same point.
    engine::setVerbose(options.verbose);
    engine::keepFreedMemory();
    engine::catchQuitSignals();
    engine::logInfo("Seed {}", options.seed);

    const engine::EngineSetup setup{.resourceFolder = engine::findResourceFolder(kApplication),
                                    .scenes = arkon::content::scenes(),
                                    .seed = std::stoull(options.seed),
                                    .device = chooseDevice(options)};
    engine::FileStorage storage(options.dataFolder.empty() ? engine::FileStorage::defaultFolder(kApplication)
                                                           : std::filesystem::path(options.dataFolder));
    const auto window = engine::openWindow({.title = "Arkon",
                                            .screenSize = setup.device.size(),
                                            .fullscreen = options.fullscreen,
                                            .icon = setup.resourceFolder / "App/icon.png"});
    const auto speakers = engine::openSpeakers();
    engine::SystemClock clock;

    // Declared last, so it is destroyed first, while the clock, window, speakers and storage
    // handed to it still exist. Keep it below them.
    engine::Engine game({.clock = clock, .display = *window, .audio = *speakers, .storage = storage}, setup);
    return engine::runUntilQuit(game);
}

int fail(const std::exception& error, int exitCode) {
    fmt::print(stderr, "{}: {}\n", kApplication, error.what());
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Arkon: defend the tower by touch.", kApplication);
    Options options;
    declare(app, options);
    try {
        app.parse(argc, argv);
        return play(options);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, kBadOption);
    } catch (const engine::StartupError& error) {
        return fail(error, kStartupFailure);
    }
}
