/*
 * Turns command-line options into PNG stills, with a fresh harness for each picture. main fills a
 * Request and passes it to serve, which has choosePictures pair the stills with devices and then
 * calls take for each pair. Failures reported through the harness handler are counted across the
 * whole run and decide the exit status.
 */
#include <algorithm>

#include <CLI/CLI.hpp>

#include "engine/Log.h"
#include "engine/platform/StartupError.h"
#include "gallery/Still.h"

namespace {

struct Request {
    std::filesystem::path folder;
    std::string filter;
    std::string device;
    std::string size;
    bool list = false;
};

/// One still on one device.
struct Picture {
    std::string name;
    const gallery::Still* still;
    engine::Device device;
    std::optional<glm::ivec2> size;  ///< Asked for, over the still's own and the device's.
};

std::vector<Picture> choosePictures(const Request& request) {
    std::vector<Picture> pictures;
    for (const gallery::Still& still : gallery::allStills()) {
        for (const bool tablet : {false, true}) {
            const std::string deviceName = tablet ? "tablet" : "phone";
            // A still is usual on a device unless it is meant for the other one alone, so On::Both
            // passes for phone and tablet alike.
            const bool usual = still.shownOn != (tablet ? gallery::On::Phone : gallery::On::Tablet);
            const std::string name = still.name + "-" + deviceName;
            // Naming a device overrides the still's own preference: each still is then considered
            // once, on that device, even if it is not usual there.
            if (request.device.empty() ? !usual : request.device != deviceName) continue;
            // The filter sees the full name with its device suffix, so "valley-tablet" works; an
            // empty filter matches everything.
            if (name.find(request.filter) == std::string::npos) continue;
            const engine::Device device = tablet ? engine::Device::tablet() : engine::Device::phone();
            // Keeps a pointer to the still, so the collection behind allStills() must outlive the
            // pictures.
            pictures.push_back({name, &still, device, engine::parseScreenSize(request.size)});
        }
    }
    std::ranges::sort(pictures, {}, &Picture::name);
    return pictures;
}

void take(const Picture& picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const gallery::Still& still = *picture.still;
    // The requested size wins, then the still's own, then the device's.
    const glm::ivec2 size = picture.size.value_or(still.size ? still.size() : picture.device.size());
    harness::Options options{.device = picture.device.resized(size)};
    harness::Harness stage(still.inGame ? harness::game(options) : options);
    still.arrange(stage);
    stage.screenshot(file);
}

int serve(const Request& request) {
    const std::vector<Picture> pictures = choosePictures(request);
    if (pictures.empty()) throw engine::StartupError("no still's name contains \"{}\"", request.filter);
    int failures = 0;
    harness::setFailureHandler([&](const std::string& message) {
        fmt::print(stderr, "  {}\n", message);
        ++failures;
    });
    for (const Picture& picture : pictures) {
        const auto file = request.folder / (picture.name + ".png");
        fmt::print("{}\n", file.string());
        // Pushes the path out before the slow rendering starts, so it precedes any failure lines
        // for that picture on stderr.
        std::fflush(stdout);
        if (!request.list) take(picture, file);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Renders named stills of the game to PNG files, with no display.", "arkon-gallery");
    Request request;
    app.add_option("DIR", request.folder, "Where the pictures go")->required();
    app.add_option("FILTER", request.filter, "Only the pictures whose names contain this");
    app.add_option("--device", request.device, "Every still on this device alone")
        ->check(CLI::IsMember({"phone", "tablet"}));
    // CLI11 takes an empty string from a check as acceptance and other text as the error message.
    app.add_option("--size", request.size, "Another screen size, as WxH")->check([](const std::string& text) {
        return engine::parseScreenSize(text) ? "" : engine::kScreenSizeRule;
    });
    app.add_flag("--list", request.list, "Only name the pictures");
    app.add_flag_callback("--verbose", [] { engine::setVerbose(true); }, "Show information lines");
    // Returns from main by itself on a parse error or a help request, so serve sees only options
    // that passed their checks.
    CLI11_PARSE(app, argc, argv);
    try {
        return serve(request);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "arkon-gallery: {}\n", error.what());
        return 1;
    }
}
