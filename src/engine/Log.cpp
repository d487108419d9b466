/*
 * Sends each log line to one place: the listener if one is set, otherwise a coloured spdlog logger
 * on standard error.
 */
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

bool verboseOn = false;
std::function<void(Severity, std::string_view)> currentListener;

spdlog::logger& terminal() {
    // Made on first use and kept, since spdlog throws when a second logger registers the same
    // name. The _st kind takes no lock, so lines must come from one thread at a time.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("arkon");
        made->set_pattern("%n: %^%l%$: %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void setVerbose(bool verbose) {
    verboseOn = verbose;
}

bool isVerbose() {
    return verboseOn;
}

void setLogListener(std::function<void(Severity, std::string_view)> listener) {
    currentListener = std::move(listener);
}

void logLine(Severity severity, std::string_view line) {
    if (currentListener) {
        currentListener(severity, line);
        return;
    }
    switch (severity) {
        case Severity::Info: terminal().info(line); break;
        case Severity::Warning: terminal().warn(line); break;
        case Severity::Error: terminal().error(line); break;
    }
}

}  // namespace engine
