#pragma once

#include <deque>

#include "autoplay/Sight.h"

namespace autoplay {

/// Sees the battle a reaction time late, and makes up for that as a person does: by expecting things to go on moving.
class Eyes {
public:
    /// Once a frame.
    void look();

    /// An empty field until the first glance has sunk in.
    const Glance& seen() const { return seen_; }
    /// Where an enemy of seen() should be by now, or `ahead` seconds from now.
    glm::vec2 expect(const SeenEnemy& enemy, double ahead = 0) const;

private:
    std::deque<Glance> sinkingIn;
    Glance seen_;
    Glance seenBefore;
};

}  // namespace autoplay
