#pragma once

namespace arkon {

/// The player's options.
class OptionsMenuRK {
public:
    static bool IsVibroAllow() { return true; }
    static bool IsAllowBlood() { return true; }
};

}  // namespace arkon
