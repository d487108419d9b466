#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Space;

/// Finds who touches whom after each step, and tells them.
class Contacts {
public:
    /// First every exit; then, pair by pair, enter if the pair is new, and stay. Pairs come in the order in which
    /// their colliders were enabled.
    void handOut(Space& space);
    /// Gives those that touch a dying collider their exit now, while they can still look at it.
    void endAllOf(const Collider& dying);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
        glm::vec3 point;
        glm::vec3 normal;  ///< From the second to the first.

        bool isLive() const;
    };

    void gatherOverlaps(Space& space, const ColliderProxy& trigger);
    void gatherScenery(Space& space, const ColliderProxy& mover);
    void gatherManifolds(Space& space);
    void note(const ColliderProxy& a, const ColliderProxy& b, glm::vec3 point = {}, glm::vec3 normal = {});

    static void tell(const Pair& pair, Phase phase);

    std::vector<Pair> touching;  ///< Those that have had their enter, sorted by serials.
    std::vector<Pair> found;
};

}  // namespace engine
