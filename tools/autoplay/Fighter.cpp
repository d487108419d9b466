/*
 * Plays a battle frame by frame: it looks, decides on a special, gives idle fingers an enemy and
 * lets them follow it. All decisions rest on the delayed view in `eyes`, while the pauses between
 * spheres and specials are kept in session time. Fingers are shared state, so they are lifted
 * before a special, while the energy recharges and at the end.
 */
#include "autoplay/Fighter.h"

#include <algorithm>

#include "autoplay/SpecialUse.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/upgrades/Upgrade.h"

namespace autoplay {

using arkon::UpgradeMenuRK;

namespace {

// Shares of the energy bar.
constexpr float kEmpty = 0.03f;
constexpr float kRecharged = 0.12f;
constexpr float kEnoughForSphere = 0.25f;

constexpr int kSphereTaps = 3;
constexpr int kCrowd = 3;           ///< Enemies that are worth a sphere...
constexpr float kCrowdRadius = 70;  ///< ...within so many world units.

// Enemies on the field that are worth a special.
constexpr int kFullField = 6;
constexpr int kFullFieldWhenHurt = 3;
constexpr float kHurt = 0.6f;

// Seconds for which the player waits to see what it did.
constexpr double kSpherePause = 1.5;
constexpr double kSpecialPause = 5;

// A level of 0 means that the upgrade hasn't been bought.
bool owns(UpgradeMenuRK::PassiveGrade upgrade) {
    return UpgradeMenuRK::instance->passiveGrades.at(upgrade)->level > 0;
}

}  // namespace

Fighter::Fighter(Session& session) : session(session), fingers{Finger(session, 0), Finger(session, 1)} {}

void Fighter::fight(double seconds) {
    for (const double end = session.now() + seconds; isFighting() && session.now() < end; session.step()) {
        eyes.look();
        if (session.now() >= nextSpecialAt && isHardPressed() && hasSpecialReady()) {
            liftFingers();
            useSpecial(session, eyes);
            // What was seen before the special is out of date. With new eyes the field is empty
            // until a fresh glance has sunk in.
            eyes = {};
            nextSpecialAt = session.now() + kSpecialPause;
            // The loop's own `session.step()` still runs, so the frame isn't lost.
            continue;
        }

        // Two thresholds keep the fingers from stopping and starting all the time. They rest below
        // 0.03 and go on from 0.12, so at 0.08 they carry on with whatever they were doing.
        recharging = eyes.seen().energy < (recharging ? kRecharged : kEmpty);
        if (recharging) liftFingers();
        // The second finger joins in once the upgrade for it is owned.
        for (Finger& finger : std::span(fingers).first(owns(UpgradeMenuRK::Multi) ? kFingers : 1)) {
            if (!finger.isBusy() && !recharging) giveWork(finger);
            finger.follow(eyes);
        }
    }
    liftFingers();
}

bool Fighter::isHardPressed() const {
    // Six enemies that aren't harmless count as hard pressed, or three when the tower's life is
    // below 0.6.
    const Glance& seen = eyes.seen();
    return std::ranges::count(seen.enemies, false, &SeenEnemy::harmless) >=
           (seen.life < kHurt ? kFullFieldWhenHurt : kFullField);
}

void Fighter::giveWork(Finger& finger) {
    const bool sphereReady =
        owns(UpgradeMenuRK::Sphere) && session.now() >= nextSphereAt && eyes.seen().energy > kEnoughForSphere;
    if (const SeenEnemy* crowd = sphereReady ? middleOfCrowd() : nullptr) {
        finger.attack(*crowd, kSphereTaps);
        // Both fingers share this time, so the second can't start another sphere at the same crowd
        // in this frame.
        nextSphereAt = session.now() + kSpherePause;
    } else if (const SeenEnemy* enemy = mostPressingEnemy(finger)) {
        finger.attack(*enemy);
    }
}

bool Fighter::isTaken(const SeenEnemy& enemy) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.isAfter(enemy); });
}

/// Attackers first, then the nearest to the wall; among equals, what is at hand.
const SeenEnemy* Fighter::mostPressingEnemy(const Finger& finger) const {
    constexpr float kWeightOfWay = 0.25f;
    const Glance& seen = eyes.seen();
    const auto width = static_cast<float>(engine::device().width);
    // Lower pairs come first, so any free enemy beats a taken one. The rest is a way in pixels.
    // One 100 from the wall and 200 from the finger scores 100 + 50 = 150. An attacker 400 from
    // the finger scores 0 + 100 and goes first. A harmless enemy counts as a full screen width
    // away.
    const auto canWait = [&](const SeenEnemy& enemy) {
        const float toWall = enemy.attacking ? 0 : std::abs(enemy.point.x - seen.wallX);
        return std::pair(isTaken(enemy),
                         (enemy.harmless ? width : toWall) + kWeightOfWay * glm::distance(enemy.point, finger.point()));
    };
    const auto first = std::ranges::min_element(seen.enemies, {}, canWait);
    // If even the first is taken, then all are, and the finger stays idle.
    return first == seen.enemies.end() || isTaken(*first) ? nullptr : &*first;
}

const SeenEnemy* Fighter::middleOfCrowd() const {
    const Glance& seen = eyes.seen();
    const auto company = [&, radius = onScreen(kCrowdRadius)](const SeenEnemy& enemy) {
        return seen.crowdAt(enemy.point, radius);
    };
    const auto middle = std::ranges::max_element(seen.enemies, {}, company);
    // Points into the current glance, so it must be used before the next `look()`.
    return middle != seen.enemies.end() && company(*middle) >= kCrowd ? &*middle : nullptr;
}

void Fighter::liftFingers() {
    for (Finger& finger : fingers) finger.lift();
}

}  // namespace autoplay
