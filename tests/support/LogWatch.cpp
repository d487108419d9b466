/*
 * Gathers the engine's log through one listener while a watch lives and judges it only in the
 * destructor, so an expectation may be declared before or after the line it covers. Verdicts pass
 * through a single handler shared by the whole program, and go to stderr while none is set.
 */
#include "support/LogWatch.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace harness {
namespace {

std::function<void(const std::string&)> failureHandler;

bool contains(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

}  // namespace

void setFailureHandler(std::function<void(const std::string&)> handler) {
    failureHandler = std::move(handler);
}

void fail(const std::string& message) {
    if (failureHandler) {
        failureHandler(message);
    } else {
        fmt::print(stderr, "{}\n", message);
    }
}

LogWatch::LogWatch() : wasVerbose(engine::isVerbose()) {
    engine::setLogListener([this](engine::Severity severity, std::string_view line) {
        if (severity == engine::Severity::Error) errors_.emplace_back(line);
        if (keepsInformation && severity == engine::Severity::Info) {
            // A kept line isn't printed as well, while an error stored above still is when the log
            // is verbose.
            information_.emplace_back(line);
        } else if (engine::isVerbose()) {
            fmt::print(stderr, "{}\n", line);
        }
    });
}

LogWatch::~LogWatch() {
    // The listener holds `this`, so it must go before the members do. From here on errors_ no
    // longer grows, which keeps the views in `reported` valid.
    engine::setLogListener({});
    engine::setVerbose(wasVerbose);
    std::set<std::string_view> reported;
    for (const std::string& line : errors_) {
        const bool inOrder =
            std::ranges::any_of(allowed, [&](const std::string& part) { return contains(line, part); });
        if (!inOrder && reported.insert(line).second) fail("Unexpected error line: " + line);
    }
    for (const std::string& part : expected) {
        if (errorCount(part) == 0) fail("No error line contained: " + part);
    }
}

void LogWatch::expectError(std::string part) {
    expected.push_back(part);
    // Allowed too, or the destructor would report the very line that it demands.
    allowError(std::move(part));
}

void LogWatch::keepInformation() {
    keepsInformation = true;
    engine::setVerbose(true);
}

int LogWatch::errorCount(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(errors_, [&](const std::string& line) { return contains(line, part); }));
}

}  // namespace harness
