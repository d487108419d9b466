#pragma once

#include <string>
#include <string_view>

namespace arkon {

/// Reads the document "balanceSettings". A missing section or attribute is logged and reads as empty or 0;
/// a value that isn't the number asked for reads as 0.
class XMLTest {
public:
    static std::string GetString(std::string_view key, std::string_view attr);
    static float GetFloat(std::string_view key, std::string_view attr);
    static int GetInt(std::string_view key, std::string_view attr);

    /// Parses the document, once a run; the first look-up does so too. False when it is missing or malformed.
    static bool Load();
};

}  // namespace arkon
