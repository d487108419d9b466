#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The objects, numbers and booleans of a JSON document. Any other value reads as having none of the three.
struct JsonValue {
    std::string name;  ///< Within its object.
    std::optional<double> number;
    std::optional<bool> flag;
    std::vector<JsonValue> members;
    bool isObject = false;

    /// An empty value when there is no such member, so that look-ups can be chained.
    const JsonValue& operator[](std::string_view memberName) const;

    /// Nothing when the text isn't well-formed.
    static std::optional<JsonValue> parse(std::string_view text);
};

}  // namespace engine
