#pragma once

namespace engine {

/// Ends the run in order once this frame is over.
void requestQuit(int exitCode = 0);

}  // namespace engine
