#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoreValue = std::variant<std::string, int, float>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

/// The entries as a versioned JSON text. Keys and texts may hold any bytes.
std::string encodeEntries(const StoreEntries& entries);
/// Nothing when the text is cut short, damaged or of a version that this build doesn't know.
std::optional<StoreEntries> decodeEntries(std::string_view text);

}  // namespace engine
