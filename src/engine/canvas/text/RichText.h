#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One character with the look that the tags before it asked for.
struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;                 ///< Share of the text's own size.
    std::optional<glm::vec4> color;  ///< Replaces the text's own colour; the text's alpha still applies.
};

/// Decodes UTF-8; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// Where the last character of a UTF-8 text begins; 0 for an empty text.
std::size_t lastCharacterStart(std::string_view text);

/// Resolves `<color=#RRGGBB[AA]>` (or with a space for the `=`), `<size=70%>`, `<size=40>` (in the units of `baseSize`)
/// and their closing tags. A tag left open lasts to the end. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> parseRichText(std::string_view text, float baseSize);

/// The characters of `text` as they stand, tags included.
std::vector<StyledCharacter> parsePlainText(std::string_view text);

}  // namespace engine
