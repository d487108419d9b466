/*
 * Holds each glance back in a queue for the reaction time, and extrapolates from the last two that
 * came out.
 */
#include "autoplay/Eyes.h"

#include "autoplay/Session.h"

namespace autoplay {

void Eyes::look() {
    sinkingIn.push_back(glanceAtBattle());
    // Nothing comes out until the queue spans the reaction time. After that one glance enters and
    // one leaves per frame.
    if (static_cast<double>(sinkingIn.size()) * Session::kFrameTime < kReactionTime) return;
    seenBefore = std::exchange(seen_, std::move(sinkingIn.front()));
    sinkingIn.pop_front();
}

glm::vec2 Eyes::expect(const SeenEnemy& enemy, double ahead) const {
    const SeenEnemy* before = seenBefore.find(enemy.identity);
    if (!before) return enemy.point;
    // The way made in one frame, times the frames to bridge: 2 pixels a frame over 12 frames make
    // 24.
    return enemy.point +
           (enemy.point - before->point) * static_cast<float>((kReactionTime + ahead) / Session::kFrameTime);
}

}  // namespace autoplay
