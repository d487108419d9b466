#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/XmlDocument.h"

namespace arkon {

/// Reads the balance, the texts and the profile defaults. False, after one error line that names the first file
/// that is missing or malformed; the game must then stop before it touches the save.
bool CheckDocuments();

/// These answer nothing after one error line.
std::optional<std::string> ReadDocumentText(std::string_view fileName);
std::optional<engine::XmlElement> ReadDocumentRoot(std::string_view fileName);
std::optional<engine::XmlElement> ParseDocumentRoot(std::string_view text, std::string_view fileName);

/// The entries under one element, by their text. Of two with the same text, the first holds.
class Sections {
public:
    Sections() = default;
    explicit Sections(const engine::XmlElement& parent);

    /// Empty, after an error line, when the section or the attribute is missing.
    std::string Get(std::string_view key, std::string_view attr) const;

private:
    std::map<std::string, engine::XmlElement, std::less<>> entries;
};

}  // namespace arkon
