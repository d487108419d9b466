#include "bench/Crowd.h"

#include <algorithm>
#include <cmath>

#include "battle/tower/ArkonScript.h"
#include "engine/scene/SceneObject.h"
#include "support/Hurting.h"
#include "support/UnitKinds.h"

namespace bench {
namespace {

using namespace arkon;

/// Those that come nearer the wall than this share of a half of the field go back to its edge, out of reach of
/// the wall and of its pillboxes.
constexpr float kNearestKept = 0.3f;
/// Frames that a bolt stays on one enemy before the finger lifts and finds the next.
constexpr int kLongestShot = 60;
/// Where a blast goes off, as a share of its radius from the enemy, and what it deals.
constexpr float kBlastShare = 0.3f;
constexpr float kBlastDamage = 50;

float shareOfHalf(const harness::Unit& unit) {
    const Level::PlayingBorder& border = Level::instance->playingBorder;
    return std::abs(unit->Position().z - border.z) / border.zDif;
}

harness::Unit nearestToWall() {
    const auto units = harness::unitsOnField();
    const auto nearest = std::ranges::min_element(units, {}, shareOfHalf);
    return nearest == units.end() ? nullptr : *nearest;
}

}  // namespace

Crowd::Crowd(harness::Harness& play, int size) : play(play), size_(size) {
    harness::startProvingGround(play);
    refill();
    play.step();
}

int Crowd::refill() {
    const Level::PlayingBorder& border = Level::instance->playingBorder;
    const auto units = harness::unitsOnField();
    for (const harness::Unit& unit : units) {
        // Heals whoever has started, and so has his life: only a blow greater than that fells him.
        if (unit->life > 0) unit->life = unit->lifeMax;
        if (shareOfHalf(unit) >= kNearestKept) continue;
        const glm::vec3 here = unit->Position();
        unit->SetPosition({here.x, here.y, here.z > border.z ? border.zMax : border.zMin});
    }
    // The first crowd fills the field; later ones come in at its edges, as waves do.
    const float nearest = made == 0 ? kNearestKept : 1;
    int newcomers = 0;
    for (auto count = static_cast<int>(units.size()); count < size_; ++count, ++made, ++newcomers) {
        const harness::UnitKind& kind = harness::kUnitKinds[made % std::size(harness::kUnitKinds)];
        const float side = made % 2 == 0 ? 1.0f : -1.0f;
        harness::putUnit(kind.path, {random.real(border.xMin, border.xMax),
                                     border.z + side * border.zDif * random.real(nearest, 1)});
    }
    return newcomers;
}

void Crowd::aim() {
    ArkonScript& tower = *ArkonScript::instance;
    tower.energy = tower.maxEnergy;
    tower.life = tower.lifeMax;
    const bool onTarget = target && target->object().activeInScene();
    if (fingerIsDown && (!onTarget || ++framesOnTarget > kLongestShot)) {
        fingerIsDown = false;
        play.fingerUp();
    } else if (fingerIsDown) {
        play.fingerMove(harness::screenPointOf(target->object()));
    } else if (const harness::Unit nearest = nearestToWall()) {
        target = nearest;
        framesOnTarget = 0;
        fingerIsDown = true;
        play.fingerDown(harness::screenPointOf(target->object()));
    } else {
        play.step();
    }
}

int Crowd::step() {
    const int newcomers = refill();
    aim();
    return newcomers;
}

void Crowd::blast() {
    if (const harness::Unit nearest = nearestToWall()) harness::hurt::blast(nearest, kBlastShare, kBlastDamage);
}

}  // namespace bench
