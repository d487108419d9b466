/*
 * Turns UTF-8 text into characters, each carrying the scale and colour in force where it stands.
 * The parser walks the text once: at a `<` it offers the part up to the next `>` to the stacks of
 * open tags, and whatever they refuse is decoded as ordinary text. Malformed input never stops the
 * walk, since each step removes at least one byte.
 */
#include "engine/canvas/text/RichText.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kLargestSizeValue = 1000;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Removes the first character from a text that isn't empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which can't begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, and the code grows
    // from 0x2 through 0x82 to 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character, so a broken sequence
        // doesn't swallow a good letter.
        if (text.empty() || !isContinuation(text.front())) return kReplacementCharacter;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole text must be digits: an empty one, a sign, trailing characters or an overflow give
    // nothing.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<glm::vec4> parseColor(std::string_view digits) {
    const auto value = parseNumber(digits, 16);
    if (!value || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    const std::uint32_t rgba = digits.size() == 6 ? *value << 8U | 0xFFU : *value;
    return glm::vec4(rgba >> 24U, rgba >> 16U & 0xFFU, rgba >> 8U & 0xFFU, rgba & 0xFFU) / 255.0f;
}

std::optional<float> parseScale(std::string_view size, float baseSize) {
    const bool isPercent = size.ends_with('%');
    if (isPercent) size.remove_suffix(1);
    const auto value = parseNumber(size, 10);
    if (!value || *value == 0 || *value > kLargestSizeValue || baseSize <= 0) return std::nullopt;
    // "70%" gives 0.7, and "40" with a base size of 20 gives 2. The limits of 1 and 1000 hold for
    // both forms.
    return static_cast<float>(*value) / (isPercent ? 100 : baseSize);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : baseSize(baseSize) {}

    /// Applies what stood between `<` and `>`; false when that is no tag.
    bool apply(std::string_view tag) {
        if (tag == "/color") return close(colors);
        if (tag == "/size") return close(scales);
        // `takePrefix` shortens the tag only on a match, so the later attempts see it whole.
        if (takePrefix(tag, "color=#") || takePrefix(tag, "color #")) return open(colors, parseColor(tag));
        if (takePrefix(tag, "size=")) return open(scales, parseScale(tag, baseSize));
        return false;
    }

    // Colours and sizes have separate stacks, so their tags may overlap without nesting. The
    // innermost size replaces the outer ones and isn't multiplied with them.
    StyledCharacter style(char32_t code) const {
        StyledCharacter character{.code = code};
        if (!scales.empty()) character.scale = scales.back();
        if (!colors.empty()) character.color = colors.back();
        return character;
    }

private:
    template <class T>
    static bool open(std::vector<T>& stack, const std::optional<T>& value) {
        // A bad value opens nothing, and the false makes the caller show the tag as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool close(std::vector<T>& stack) {
        // A closing tag with nothing to close is still taken as a tag, and so doesn't show.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float baseSize;
    std::vector<glm::vec4> colors;
    std::vector<float> scales;
};

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += takeCharacter(text);
    return codes;
}

std::size_t lastCharacterStart(std::string_view text) {
    // In "aé", the bytes 61 C3 A9, the search steps back from 2 to 1.
    std::size_t start = text.empty() ? 0 : text.size() - 1;
    while (start > 0 && isContinuation(text[start])) --start;
    return start;
}

std::vector<StyledCharacter> parseRichText(std::string_view text, float baseSize) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(baseSize);
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // A refused tag loses only its `<` here, and the rest is scanned again: "<<size=70%>"
            // shows one `<` and then applies the size.
            characters.push_back(tags.style(takeCharacter(text)));
        }
    }
    return characters;
}

std::vector<StyledCharacter> parsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({.code = takeCharacter(text)});
    return characters;
}

}  // namespace engine
