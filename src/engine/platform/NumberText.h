#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Numbers in the one regional format that the game uses on every machine, English (United States), so that a save
// keeps its meaning when the user's locale changes.

namespace engine {

/// At most seven significant digits; very large and very small values take the form 1.234568E+07.
std::string formatFloat(float value);

/// Takes surrounding blanks, a sign, an exponent and commas between the whole digits ("1,5" is 15).
std::optional<float> parseFloat(std::string_view text);
/// Takes surrounding blanks and a sign. Nothing for a value beyond 32 bits.
std::optional<int> parseInt(std::string_view text);

/// The number that the whole text spells, with nothing around it. An integer may be given a base.
template <class Number, class... Base>
std::optional<Number> parseExactly(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
