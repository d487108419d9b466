/*
 * Turns the touches of one physics step into enter, stay and exit callbacks. The three gather
 * methods pass what they find to note(), which files each pair in `found` under its ordered
 * serials. handOut() then compares that list with `touching`, the pairs already told of their
 * enter, and tell() informs both sides of each change. Both lists must stay sorted by serials,
 * since membership is a binary search. Callbacks run game code that may disable or destroy
 * colliders, so liveness is checked again between calls.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>
#include <array>

#include "engine/physics/Body.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Space.h"

namespace engine {
namespace {

/// The objects whose components hear of a collider's contacts; the second may be null.
std::array<SceneObject*, 2> audienceOf(const Collider& collider) {
    // A collider without a proxy, such as a disabled one that is due its exit, looks its body up
    // through its parents instead.
    const ColliderProxy* proxy = ColliderProxy::of(collider);
    const Ref<Body> body = proxy ? proxy->body() : collider.body();
    SceneObject* own = &collider.object();
    // When the body sits on the collider's own object the second entry is null, so that its
    // components aren't called twice.
    return {own, body && &body->object() != own ? &body->object() : nullptr};
}

// Either hook is enough, because one record of the pair serves enter, stay and exit alike.
bool isHeard(const ColliderProxy& proxy, Hook edge, Hook stay) {
    const auto listens = [=](const auto& component) { return component->handles(edge) || component->handles(stay); };
    return std::ranges::any_of(audienceOf(proxy.collider()), [&](const SceneObject* object) {
        return object && std::ranges::any_of(object->components(), listens);
    });
}

/// Pairs that nobody listens to aren't even tested.
bool isCollisionHeard(const ColliderProxy& a, const ColliderProxy& b) {
    return isHeard(a, Hook::Collision, Hook::CollisionStay) || isHeard(b, Hook::Collision, Hook::CollisionStay);
}

bool isOverlapHeard(const ColliderProxy& proxy) {
    return isHeard(proxy, Hook::Trigger, Hook::TriggerStay);
}

// activeInScene() is asked again before each call, so a callback that deactivates its object
// silences the components after it.
template <class Callback, class Argument>
void announce(const Collider& collider, Callback callback, Argument& argument) {
    for (SceneObject* object : audienceOf(collider)) {
        if (!object) continue;
        // By index: a callback may add components, which wait for the next contact.
        for (std::size_t i = 0, count = object->components().size(); i < count && object->activeInScene(); ++i) {
            guarded([&] { (*object->components()[i].*callback)(argument); });
        }
    }
}

}  // namespace

bool Contacts::Pair::isLive() const {
    const auto live = [](const Collider& each) { return each.isRunning() && !each.object().isDoomed(); };
    return live(*first) && live(*second);
}

void Contacts::handOut(Space& space) {
    found.clear();
    space.colliders.forEach([&](const ColliderProxy& proxy) {
        // Solid bodies need no search of their own here: their touches come from
        // gatherManifolds().
        if (proxy.role() == Role::Trigger) gatherOverlaps(space, proxy);
        if (proxy.role() == Role::Mover) gatherScenery(space, proxy);
    });
    gatherManifolds(space);
    // Two triggers that overlap can each note the other. Sorting puts such repeats side by side,
    // which unique() needs.
    std::ranges::sort(found, {}, &Pair::serials);
    const auto repeats = std::ranges::unique(found, {}, &Pair::serials);
    found.erase(repeats.begin(), repeats.end());

    const auto isAmong = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
    };
    // The loops walk `before` and `found`, so a callback that leads to endAllOf() can erase from
    // `touching` without upsetting them. If `before` holds (1,2) and (1,5), and `found` holds
    // (1,2) and (3,4), then (1,5) exits, (1,2) stays, and (3,4) enters and stays.
    const std::vector<Pair> before = std::exchange(touching, {});
    for (const Pair& pair : before) {
        if (!isAmong(found, pair)) tell(pair, Phase::Exit);
    }
    // Any callback may take a collider out of play; its pairs then get no more, and their exit in the next step.
    touching.reserve(found.size());
    for (const Pair& pair : found) {
        if (!isAmong(before, pair)) {
            // Dropped without being kept, so it never gets an exit for an enter that it didn't
            // have.
            if (!pair.isLive()) continue;
            tell(pair, Phase::Enter);
        }
        // Kept even if a callback has just disabled one side, because the exit in the next step is
        // found through this list.
        touching.push_back(pair);
        if (pair.isLive()) tell(pair, Phase::Stay);
    }
}

void Contacts::endAllOf(const Collider& dying) {
    std::vector<Pair> ended;
    // Pairs leave the list before anyone is told, so callbacks don't run in the middle of the
    // erasing and can't meet the same pair here again.
    std::erase_if(touching, [&](const Pair& pair) {
        if (pair.first.id() != dying.id() && pair.second.id() != dying.id()) return false;
        ended.push_back(pair);
        return true;
    });
    for (const Pair& pair : ended) tell(pair, Phase::Exit);
}

void Contacts::gatherOverlaps(Space& space, const ColliderProxy& trigger) {
    // Asked once for the trigger; when it listens itself, the others needn't be asked.
    const bool heard = isOverlapHeard(trigger);
    space.visitAll(trigger.collider().bounds(), [&](const ColliderProxy& other) {
        if (!trigger.canMeet(other) || !(heard || isOverlapHeard(other))) return;
        if (overlaps(trigger.placed(), other.placed())) note(trigger, other);
    });
}

void Contacts::gatherScenery(Space& space, const ColliderProxy& mover) {
    space.visitSolids(mover.collider().bounds(), [&](const ColliderProxy& other) {
        if (other.role() != Role::Scenery || !mover.canMeet(other) || !isCollisionHeard(mover, other)) return;
        const Gap gap = gapBetween(mover.placed(), other.placed());
        // CharacterMover::move() backs out until the gap is about zero, so a small positive gap
        // has to count as touching too.
        if (gap.distance <= kTouchDistance) note(mover, other, gap.point, gap.normal);
    });
}

void Contacts::gatherManifolds(Space& space) {
    space.visitTouches([&](const ColliderProxy& a, const ColliderProxy& b, const Gap& gap) {
        if (isCollisionHeard(a, b)) note(a, b, gap.point, gap.normal);
    });
}

void Contacts::note(const ColliderProxy& a, const ColliderProxy& b, glm::vec3 point, glm::vec3 normal) {
    // The lower serial goes first, so a pair has one key whichever side reported it: (7, 3)
    // becomes (3, 7), and the normal turns round with it.
    if (a.serial() > b.serial()) {
        note(b, a, point, -normal);
        return;
    }
    const bool isTrigger = a.role() == Role::Trigger || b.role() == Role::Trigger;
    const Pair pair{{a.serial(), b.serial()}, a.collider(), b.collider(), isTrigger, point, normal};
    if (pair.isLive()) found.push_back(pair);
}

void Contacts::tell(const Pair& pair, Phase phase) {
    // Indexed by Phase, so both arrays must keep the order Enter, Stay, Exit.
    static constexpr std::array kOnTrigger{&Component::onTriggerEnter, &Component::onTriggerStay,
                                           &Component::onTriggerExit};
    static constexpr std::array kOnCollision{&Component::onCollisionEnter, &Component::onCollisionStay,
                                             &Component::onCollisionExit};
    const auto tellSide = [&](const Collider& own, Collider& other, glm::vec3 normal) {
        // An object on its way out hears no exit, but the other side still does.
        if (phase == Phase::Exit && own.object().isDoomed()) return;
        if (pair.isTrigger) {
            announce(own, kOnTrigger.at(static_cast<int>(phase)), other);
        } else {
            const Collision collision{other, pair.point, normal};
            announce(own, kOnCollision.at(static_cast<int>(phase)), collision);
        }
    };
    // The stored normal points from second to first, which is away from `other` as the first sees
    // it; the second gets it reversed.
    tellSide(*pair.first, *pair.second, pair.normal);
    tellSide(*pair.second, *pair.first, -pair.normal);
}

}  // namespace engine
