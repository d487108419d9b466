#pragma once

namespace arkon {

class TransitionMenuRK2;

/// Starts the game scene, once a run: prepares every system, selects the saved profile or makes the first one, and
/// loads the enemies behind the loading screen. When its bar is full, `hub` opens.
void RunBootSequence(TransitionMenuRK2& hub);

}  // namespace arkon
