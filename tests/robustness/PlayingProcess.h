#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace robustness {

/// arkon-autoplay in a process of its own, playing carefully and saving in a folder.
class PlayingProcess {
public:
    PlayingProcess(const std::filesystem::path& dataFolder, int seed, int battles);
    ~PlayingProcess();
    PlayingProcess(const PlayingProcess&) = delete;
    PlayingProcess& operator=(const PlayingProcess&) = delete;

    /// Until it has made so many more changes to the folder; one save is several. False when it ends first.
    bool awaitChanges(int count);
    /// With no warning, as a power cut or the system's killer would.
    void kill() const;

    struct Ending {
        bool killed = false;
        int exitCode = 0;
        std::string output;  ///< Standard output and standard error.
    };
    Ending awaitEnd();

private:
    pid_t process = 0;
    int output = -1;
    int changes = -1;
};

}  // namespace robustness
