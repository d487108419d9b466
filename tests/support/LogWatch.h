#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

/// Says what a failure does. The test program fails the running test; without a handler it is only printed.
void setFailureHandler(std::function<void(const std::string&)> handler);
void fail(const std::string& message);

/// Takes the log while it lives. As it ends, it fails on every error line that wasn't expected, and on every
/// expected one that never came.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    /// Error lines that contain `part` are in order, and there must be one, before or after this call.
    void expectError(std::string part);
    /// The same, but there needn't be any.
    void allowError(std::string part) { allowed.push_back(std::move(part)); }

    /// Every error line so far.
    const std::vector<std::string>& errors() const { return errors_; }

    /// From now on, information lines are written and kept here instead of being printed.
    void keepInformation();
    const std::vector<std::string>& information() const { return information_; }

private:
    /// How many error lines contain `part`.
    int errorCount(std::string_view part) const;

    std::vector<std::string> errors_;
    std::vector<std::string> information_;
    bool keepsInformation = false;
    bool wasVerbose = false;
    std::vector<std::string> expected;
    std::vector<std::string> allowed;
};

}  // namespace harness
