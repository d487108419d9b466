#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class Severity { Info, Warning, Error };

/// Information lines are dropped, unformatted, unless this is on.
void setVerbose(bool verbose);
bool isVerbose();

/// Sends lines to `listener` in place of the terminal; an empty function undoes that.
void setLogListener(std::function<void(Severity, std::string_view)> listener);

void logLine(Severity severity, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerbose()) logLine(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For faults in code or content. The game goes on, but a test that didn't expect the line fails.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
