/*
 * Parses the registry of keys and defaults and fills the gaps in the current profile. Values
 * already stored are left alone, so CreateProfileKeys() can run at each start. It works on
 * whichever profile Prefs::Num() names at that moment.
 */
#include "core/save/Profile.h"

#include <algorithm>

#include "core/save/Prefs.h"
#include "core/settings/Documents.h"
#include "engine/Log.h"
#include "engine/storage/Store.h"

namespace arkon {
namespace {

constexpr std::string_view kFileName = "profile.txt";
constexpr std::string_view kEquals = " = ";

}  // namespace

void Profile::CreateProfileKeys() {
    // An unreadable document gives an empty registry, and then no defaults are written.
    defPrefs = ReadDocument().value_or(std::vector<DefaultPrefs>{});
    keys.clear();
    for (const auto& [key, val] : defPrefs) {
        keys.push_back(key);
        if (!Prefs::CheckKey(key)) Prefs::SetString(key, val);
    }
    // The first row stands for the whole table, which is written in one go.
    if (!engine::store().has("nameTop1")) Prefs::ResetTop10();
}

std::optional<std::vector<Profile::DefaultPrefs>> Profile::ReadDocument() {
    const auto text = ReadDocumentText(kFileName);
    return text ? Parse(*text) : std::nullopt;
}

std::optional<std::vector<Profile::DefaultPrefs>> Profile::Parse(std::string_view text) {
    std::vector<DefaultPrefs> entries;
    std::size_t end = 0;
    for (std::size_t start; (start = text.find_first_not_of("; \t\r\n", end)) != std::string_view::npos;) {
        // Without a closing semicolon the last entry runs to the end of the text.
        end = std::min(text.find(';', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        // Only line breaks are cut: "name = ;" needs its last blank to match kEquals, and gives an
        // empty value.
        piece = piece.substr(0, piece.find_last_not_of("\r\n") + 1);

        const std::size_t equals = piece.find(kEquals);
        // A line break inside an entry means that a semicolon was left out. One such entry rejects
        // the whole document.
        if (equals == std::string_view::npos || piece.find('\n') != std::string_view::npos) {
            const auto line = 1 + std::ranges::count(text.substr(0, start), '\n');
            engine::logError("{}:{}: expected \"key = value;\"", kFileName, line);
            return std::nullopt;
        }
        // Split at the first " = ", so "a = b = c" gives the key "a" and the value "b = c".
        entries.push_back({std::string(piece.substr(0, equals)), std::string(piece.substr(equals + kEquals.size()))});
    }
    return entries;
}

}  // namespace arkon
