#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace arkon {

/// The registry of per-profile keys and their first values, read from the document "profile".
class Profile : public engine::Component {
public:
    struct DefaultPrefs {
        std::string key;
        std::string val;
    };

    static inline engine::Ref<Profile> instance;

    /// In document order, which matters: a new profile gets the entries from position 3 on, and a new game on an
    /// old profile those from position 14 on.
    std::vector<DefaultPrefs> defPrefs;
    std::vector<std::string> keys;

    void onCreate() override { instance = this; }

    /// Reads the registry, and writes whichever defaults the current profile lacks.
    void CreateProfileKeys();

    /// Nothing, after one error line, when the document is missing or malformed.
    static std::optional<std::vector<DefaultPrefs>> ReadDocument();
    /// Entries are "key = value", separated by semicolons.
    static std::optional<std::vector<DefaultPrefs>> Parse(std::string_view text);
};

}  // namespace arkon
