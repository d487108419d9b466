/*
 * Damages a text by one to three random edits, each made at a random place in what the previous
 * one left. The choices come from the caller's generator, so the same seed and text give the same
 * result.
 */
#include "robustness/Mutation.h"

#include <array>
#include <string_view>

namespace robustness {
namespace {

using namespace std::string_view_literals;

constexpr int kMostEdits = 3;
constexpr int kLongestRun = 80;
constexpr int kDeepNesting = 50'000;  ///< Enough to overflow the stack of a reader that recurses freely.

// The literals carry their length, without which the zero byte would be an empty token.
constexpr std::array kTokens{"\""sv,   "<"sv, ">"sv,   "/>"sv,   "&"sv,   "&#0;"sv, "<!--"sv, "{"sv,          "}"sv,
                             "{0}"sv,  "["sv, ","sv,   ";"sv,    " = "sv, "\n"sv,   "%"sv,    "\\ud800"sv,    "\0"sv,
                             "\xff"sv, "-"sv, "e99"sv, "e-99"sv, "nan"sv, "null"sv, "0."sv,   "99999999999"sv};

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

/// In each of the two syntaxes, and each where it is well-formed.
void nestDeeply(std::string& text, std::size_t at) {
    if (const std::size_t brace = text.find('{', at); text.starts_with('{') && brace != std::string::npos) {
        // At a depth of two, {"b":1} would become {"a":{"a":{}},"b":1}. The comma joins the new
        // member to those that follow.
        text.insert(brace + 1, repeated(R"("a":{)", kDeepNesting) + repeated("}", kDeepNesting) + ",");
    } else if (const std::size_t tag = text.find('<', at); tag != std::string::npos) {
        text.insert(tag, repeated("<a>", kDeepNesting) + repeated("</a>", kDeepNesting));
    }
}

// The text must not be empty, as a position in it is drawn at once. An edit can empty it, so the
// loop in mutated checks before each one.
void edit(std::string& text, engine::Random& random) {
    const std::size_t at = random.index(text.size());
    const std::size_t length = random.whole(1, kLongestRun);
    const std::string_view token = kTokens.at(random.index(kTokens.size()));
    if (random.chance(0.01f)) return nestDeeply(text, at);
    switch (random.whole(0, 5)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.whole(0, 255))); break;
        case 1: text.erase(at, length); break;
        case 2: text.insert(random.index(text.size()), text.substr(at, length)); break;
        case 3: text.insert(at, token); break;
        // Puts the token right behind the next digit, to spoil a number: x=12 with a minus becomes
        // x=1-2. If no digit follows, the token goes to the end.
        case 4: text.insert(std::min(text.find_first_of("0123456789", at), text.size() - 1) + 1, token); break;
        default: text.resize(at); break;
    }
}

}  // namespace

std::string mutated(std::string text, engine::Random& random) {
    for (int edits = random.whole(1, kMostEdits); edits > 0 && !text.empty(); --edits) edit(text, random);
    return text;
}

}  // namespace robustness
