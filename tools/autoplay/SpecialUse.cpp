/*
 * Picks one of the ready specials at random, starts it by touch and, if the game then shows its go
 * button, taps marks on the crowds and confirms. useSpecial() needs hasSpecialReady() to have
 * answered true, since it draws from the ready list without checking for an empty one.
 */
#include "autoplay/SpecialUse.h"

#include <algorithm>

#include <fmt/format.h>

#include "autoplay/Navigation.h"
#include "engine/canvas/Canvas.h"
#include "specials/SpecialContinious.h"
#include "specials/SpecialsLogic.h"
#include "support/CanvasProbe.h"
#include "support/Specials.h"

namespace autoplay {

using arkon::SpecialsLogic;

namespace {

constexpr int kMostMarks = 8;
constexpr float kMarkRadius = 60;     ///< World units that one mark is trusted to cover.
constexpr double kStrikeDelay = 0.6;  ///< Seconds by which a mark leads a running enemy.

// Answers indices into SpecialsLogic's list. One lasting special that is still running empties the
// answer, even when others before it could be used.
std::vector<int> readySpecials() {
    std::vector<int> ready;
    for (int index = 0; const auto& special : SpecialsLogic::instance->specials) {
        if (const auto lasting = special.as<arkon::SpecialContinious>(); lasting && lasting->exist) return {};
        if (special->CanBeUsed()) ready.push_back(index);
        ++index;
    }
    return ready;
}

/// Marks the thickest crowd, then the thickest of the rest, and so on.
void aim(Session& session, const Eyes& eyes) {
    const float radius = onScreen(kMarkRadius);
    Glance unmarked = eyes.seen();
    // Moves the points ahead before the crowds are counted, so that count and tap concern the same
    // moment.
    for (SeenEnemy& enemy : unmarked.enemies) enemy.point = eyes.expect(enemy, kStrikeDelay);

    for (int marks = 0; marks < kMostMarks && !unmarked.enemies.empty(); ++marks) {
        const auto company = [&](const SeenEnemy& enemy) { return unmarked.crowdAt(enemy.point, radius); };
        const glm::vec2 mark = std::ranges::max(unmarked.enemies, {}, company).point;
        // A mark hidden by the canvas is not tapped, yet its enemies are struck off below, so the
        // next pass moves on.
        if (!engine::isOverCanvas(mark)) session.tap(mark);
        // The marked enemy is at distance 0, so each pass removes at least one.
        std::erase_if(unmarked.enemies,
                      [&](const SeenEnemy& enemy) { return glm::distance(enemy.point, mark) <= radius; });
    }
    session.tap("ButtonGo");
}

}  // namespace

bool hasSpecialReady() {
    return !readySpecials().empty();
}

void useSpecial(Session& session, const Eyes& eyes) {
    const std::vector<int> ready = readySpecials();
    const int special = ready[session.random().index(ready.size())];
    const int slot = SpecialsLogic::IsSpecialInHots(SpecialsLogic::At(special));
    // Without a hot slot the way leads through the pause panel, which needs time to open.
    if (slot != SpecialsLogic::kNoSlot) {
        session.tap(fmt::format("HotSpecial{}/Button", slot));
    } else if (session.tap("TopBar/PauseButton")) {
        session.wait(kScreenChangeTime);
        tapInList(session, harness::tileOf(special) + "/Button", "SpecialsGroup/Grid");
    }
    session.wait(kReactionTime);
    if (harness::isShowing("ButtonGo")) aim(session, eyes);
}

}  // namespace autoplay
