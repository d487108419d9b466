#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

/// The things that a service must visit, in the order in which they joined. Joining and leaving take constant time
/// and are safe during a visit. A member must leave before it is freed: join in onEnable, leave in onDisable.
template <class T>
class ActiveList {
public:
    void add(T& member) {
        if (places.contains(&member)) return;
        if (visits == 0 && members.size() > 2 * places.size()) closeGaps();
        places[&member] = members.size();
        members.push_back(&member);
    }

    void remove(const T& member) {
        const auto place = places.find(&member);
        if (place == places.end()) return;
        members[place->second] = nullptr;
        places.erase(place);
    }

    /// Those that join during the visit wait for the next one.
    template <class Visitor>
    void forEach(Visitor&& visit) {
        const Visit scope(visits);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

    std::size_t size() const { return places.size(); }
    bool empty() const { return places.empty(); }

private:
    struct Visit {
        explicit Visit(int& counter) : depth(counter) { ++depth; }
        ~Visit() { --depth; }
        int& depth;
    };

    void closeGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;  ///< Null where one has left.
    std::unordered_map<const T*, std::size_t> places;
    int visits = 0;
};

}  // namespace engine
