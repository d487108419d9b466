#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace arkon {

/// Every text that the player sees, from the document "localize". A missing text is logged and reads as empty.
class Localization {
public:
    enum class Languages : std::uint8_t { Russian, English, None };

    /// The chosen language; until one is chosen, the nearest to the device's.
    static Languages GetLanguage();
    static void SetLanguage(Languages lang);

    static std::string GetString(std::string_view key, std::string_view attr);
    /// One of the words that many screens share, such as "back" or "yes".
    static std::string GetCommonString(std::string_view attr);

    /// Parses the document, once a run. False when it is missing or malformed.
    static bool Load();
};

}  // namespace arkon
