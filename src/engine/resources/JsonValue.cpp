/*
 * Has the library parse the text and copies the result into a tree of plain values, in which
 * strings, arrays and nulls keep nothing but their name.
 */
#include "engine/resources/JsonValue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

JsonValue convert(const std::string& name, const nlohmann::json& json) {
    JsonValue value{.name = name, .isObject = json.is_object()};
    if (json.is_number()) value.number = json.get<double>();
    if (json.is_boolean()) value.flag = json.get<bool>();
    if (value.isObject) {
        for (const auto& [key, member] : json.items()) value.members.push_back(convert(key, member));
    }
    return value;
}

}  // namespace

const JsonValue& JsonValue::operator[](std::string_view memberName) const {
    // Static, so the returned reference stays valid; it has no members, so a further look-up comes
    // back to it.
    static const JsonValue kMissing;
    const auto found = std::ranges::find(members, memberName, &JsonValue::name);
    return found == members.end() ? kMissing : *found;
}

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    bool tooDeep = false;
    const auto keepShallow = [&tooDeep](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        // Never cleared once set, so nothing later is kept either. The limit also bounds the
        // recursion in `convert`.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    const auto json = nlohmann::json::parse(text, keepShallow, false);
    return json.is_discarded() || tooDeep ? std::nullopt : std::optional(convert({}, json));
}

}  // namespace engine
