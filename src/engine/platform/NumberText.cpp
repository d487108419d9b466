/*
 * Writes and reads numbers without regard to the locale. The lenient readers tidy the text first,
 * then leave the verdict to parseExactly.
 */
#include "engine/platform/NumberText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

/// Without the surrounding blanks and the plus sign, which from_chars refuses.
std::string_view bare(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    // For nothing but blanks the search gives npos, which min turns into the full length, leaving
    // an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // "+-5" keeps its plus, so that it is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

std::string formatFloat(float value) {
    // Negative zero also equals 0, so it is written without a sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::optional<float> parseFloat(std::string_view text) {
    std::string number(bare(text));
    const size_t firstDigit = std::min(number.find_first_of("0123456789"), number.size());
    // Commas go only between the first digit and the point or exponent: "1,234.5" becomes 1234.5,
    // but "1.2,3" keeps its comma and fails.
    const size_t wholeEnd = std::clamp(number.find_first_of(".eE"), firstDigit, number.size());
    const auto end = number.begin() + std::ptrdiff_t(wholeEnd);
    number.erase(std::remove(number.begin() + std::ptrdiff_t(firstDigit), end, ','), end);
    const auto value = parseExactly<float>(number);
    // from_chars also accepts "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    return parseExactly<int>(bare(text));
}

}  // namespace engine
