/*
 * Turns the game's objects into what a player could see and touch. Enemies are projected to screen
 * pixels and kept only where a finger can reach them; buttons are kept only if a touch at their
 * centre would get to them. Each call reads the scene anew, so a result describes the moment of
 * the call and grows stale with the next frame.
 */
#include "autoplay/Sight.h"

#include <algorithm>

#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "core/app/GUIMain.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectMath.h"
#include "engine/platform/Device.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "specials/hud/LevelUIController.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "units/base/AiControll.h"

namespace autoplay {

using namespace arkon;
using engine::Ref;
using engine::SceneObject;

namespace {

void noteEnemies(const SceneTag::Objects& objects, Glance& glance) {
    using enum AiControll::States;
    const glm::vec2 screen = engine::device().size();
    // Leaves out a strip of disableHeight at the top, as y grows upward: on a screen 1000 high
    // with a strip of 150, enemies above 850 are not seen.
    const engine::Rect field{0, 0, screen.x, screen.y - TouchManager::instance->disableHeight};
    for (const auto& object : objects) {
        const glm::vec2 point = harness::screenPointOf(*object);
        const auto unit = object->get<AiControll>();
        // An object without the component passes for Searching, so it is listed as neither
        // attacking nor harmless.
        const auto state = unit ? unit->state : Searching;
        if (object->tag() == engine::kUntagged || state == Dead || !field.contains(point)) continue;
        glance.enemies.push_back({.identity = object.id(),
                                  .point = point,
                                  .attacking = state == Attacking,
                                  .harmless = state == RunAway || state == Freeze || state == Quakeed});
    }
}

void noteButtons(SceneObject& object, std::vector<SeenButton>& buttons) {
    if (const auto button = object.get<engine::Button>(); button && button->enabled() && button->isUsable()) {
        const glm::vec2 point = engine::centerOf(button->canvasRect().screenRect());
        const bool inSight = engine::rectBetween({0, 0}, engine::device().size()).contains(point);
        // The hit test finds what lies on top at that point. A button covered by something else
        // isn't its listener there, and is left out.
        if (inSight && engine::listenerFor(engine::canvases().hit(point)) == Ref(object)) {
            buttons.push_back({object.name(), point});
        }
    }
    for (const auto& child : object.children()) {
        // An inactive child is skipped with everything below it, even if its own children are
        // marked active.
        if (child->active()) noteButtons(*child, buttons);
    }
}

}  // namespace

// The pointer leads into enemies, so it is good only while this Glance lives and its list is
// unchanged.
const SeenEnemy* Glance::find(engine::Id identity) const {
    const auto found = std::ranges::find(enemies, identity, &SeenEnemy::identity);
    return found == enemies.end() ? nullptr : &*found;
}

// An enemy at the point itself counts too, so the crowd around a listed enemy is at least 1.
int Glance::crowdAt(glm::vec2 point, float radius) const {
    const auto isNear = [&](const SeenEnemy& enemy) { return glm::distance(enemy.point, point) <= radius; };
    return static_cast<int>(std::ranges::count_if(enemies, isNear));
}

Glance glanceAtBattle() {
    const ArkonScript& tower = *ArkonScript::instance;
    Glance glance{.wallX = harness::screenPointOf(tower.object().position()).x,
                  .life = tower.Life() / tower.lifeMax,
                  .energy = tower.energy / tower.maxEnergy};
    noteEnemies(SceneTag::FindActiveAiController(), glance);
    // The wounded are targets as well, and come after the active enemies in the list.
    noteEnemies(SceneTag::FindActiveWounded(), glance);
    return glance;
}

float onScreen(float worldLength) {
    // Measured from the world's origin along its z axis, so it is exact only for lengths there and
    // in that direction if the view has perspective.
    return glm::distance(harness::screenPointOf({0, 0, 0}), harness::screenPointOf({0, 0, worldLength}));
}

std::vector<SeenButton> buttonsInReach() {
    std::vector<SeenButton> buttons;
    noteButtons(engine::sceneRoot(), buttons);
    return buttons;
}

bool isOnHub() {
    const auto hub = TransitionMenuRK2::instance;
    // The hub's flag alone isn't enough, as a window may lie over it; NextButton must be touchable
    // too.
    return hub && hub->create && harness::whyUntouchable("HubCanvas/NextButton").empty();
}

bool isFighting() {
    return LevelUIController::instance && LevelUIController::instance->TakesOrders() && !GUIMain::IsPause();
}

}  // namespace autoplay
