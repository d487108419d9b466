/*
 * Points standard error at /dev/null for the life of an object, then puts it back.
 */
#include "engine/platform/QuietLibraries.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

QuietLibraries::QuietLibraries() {
    const int nowhere = isVerbose() ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // This copy is the way back. If it can't be made, standard error stays as it is and the
    // destructor does nothing.
    terminal = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (terminal >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (terminal < 0) return;
    ::dup2(terminal, STDERR_FILENO);
    ::close(terminal);
}

}  // namespace engine
