#pragma once

namespace engine {

/// Libraries that probe for a device complain on the terminal about each one they don't find. Unless the log is
/// verbose, nothing reaches standard error while this lives, so a failure stays one clear line of our own.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int terminal = -1;
};

}  // namespace engine
