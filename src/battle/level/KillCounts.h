#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace arkon {

/// Kills by unit name, kept in the order in which the names first came in, which is the order of the victory
/// screen's list.
class KillCounts {
public:
    using Entry = std::pair<std::string, int>;

    bool contains(std::string_view name) const { return find(name) != entries.end(); }
    /// The entry of `name`, made at the end with 0 when it is new.
    int& operator[](std::string_view name) {
        const auto found = find(name);
        if (found != entries.end()) return found->second;
        return entries.emplace_back(std::string(name), 0).second;
    }
    /// 0 for a name that isn't there.
    int kills(std::string_view name) const {
        const auto found = find(name);
        return found == entries.end() ? 0 : found->second;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry>::const_iterator find(std::string_view name) const {
        return std::ranges::find(entries, name, &Entry::first);
    }
    std::vector<Entry>::iterator find(std::string_view name) { return std::ranges::find(entries, name, &Entry::first); }

    std::vector<Entry> entries;
};

}  // namespace arkon
