/*
 * Converts entries to JSON text and back, with one table per kind of value so that a number comes
 * back as the kind it was. Keys and values are strings in an escaped ASCII form. Decoding is all
 * or nothing: a single bad entry rejects the whole text.
 */
#include "engine/storage/StoreEntries.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/NumberText.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kVersion = 1;
/// The file has a table for each kind of value, in the order of StoreValue's alternatives.
constexpr std::array kTables{"texts", "integers", "floats"};

/// JSON can only carry UTF-8, so everything but printable ASCII is written as %XX.
std::string escape(std::string_view bytes) {
    // The percent sign is escaped too, so that unescape can tell it from an escape: "50%" becomes
    // "50%25". The cast to unsigned char keeps bytes from 0x80 up from being formatted as negative
    // numbers.
    std::string text;
    for (const char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && byte != '%') {
            text += byte;
        } else {
            text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return text;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const auto byte = parseExactly<unsigned char>(text.substr(i + 1, 2), 16);
        // substr shortens its result at the end of the text, so a cut-off "%4" could pass as one
        // digit. With i = 0 and a size of 2, this test rejects it, while "%41" has a size of 3 and
        // passes.
        if (!byte || i + 2 >= text.size()) return std::nullopt;
        bytes += static_cast<char>(*byte);
        i += 2;
    }
    return bytes;
}

/// Numbers are written as text too: JSON's own can't hold an infinity.
std::optional<StoreValue> decodeValue(size_t table, const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (table == 0) return unescape(text);
    if (table == 1) return parseExactly<int>(text);
    return parseExactly<float>(text);
}

}  // namespace

std::string encodeEntries(const StoreEntries& entries) {
    Json file{{"version", kVersion}};
    // Empty tables are written as well, because decodeEntries refuses a text that lacks one.
    for (const char* table : kTables) file[table] = Json::object();
    for (const auto& [key, value] : entries) {
        // The variant's index picks the table, so reordering StoreValue or kTables would file
        // values under the wrong kind.
        file[kTables[value.index()]][escape(key)] =
            escape(std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    return file.dump(1);
}

std::optional<StoreEntries> decodeEntries(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and fails the next test.
    Json file = Json::parse(text, nullptr, false);
    // Looking up a missing member of this non-const object adds a null, which differs from
    // kVersion and, for the tables below, is no object. Either way the text is rejected.
    if (!file.is_object() || file["version"] != kVersion) return std::nullopt;

    StoreEntries entries;
    for (size_t kind = 0; kind < kTables.size(); ++kind) {
        const Json& table = file[kTables[kind]];
        if (!table.is_object()) return std::nullopt;
        for (const auto& entry : table.items()) {
            const auto key = unescape(entry.key());
            const auto value = decodeValue(kind, entry.value());
            if (!key || !value) return std::nullopt;
            entries[*key] = *value;
        }
    }
    return entries;
}

}  // namespace engine
