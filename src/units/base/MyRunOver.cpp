/*
 * Steers a unit to a point and round what stands in its way. Find stores the target and starts a
 * check that repeats every second; when the line to the target is blocked, the check collects
 * corners of obstacles in lv and may choose one as a detour. The frame's step only moves and turns
 * towards pointToGo, and goes back to the target once a detour is reached.
 */
#include "units/base/MyRunOver.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr float kCheckPeriod = 1;  ///< Seconds.
constexpr float kLookAhead = 200;
constexpr float kArrivalDistance = 5;
constexpr float kNearestDetour = 20;  ///< A corner that is closer is as good as passed.
constexpr int kDetourPasses = 9;

}  // namespace

void MyRunOver::onCreate() {
    capsule = object().get<engine::CharacterMover>();
}

void MyRunOver::onUpdate() {
    if (targetEnd) return;
    engine::SceneObject& unit = object();
    // It moves along its own forward while still turning, so it takes bends in a curve.
    unit.moveLocal(engine::kForward * speed * engine::frameTime());
    unit.setRotation(engine::slerp(unit.rotation(), angleNeed, engine::frameTime() * rotationSpeed));
    // Reaching the target itself doesn't end the run; only Stop does.
    if (glm::distance(unit.position(), pointToGo) < kArrivalDistance) MoveToPoint(target);
}

void MyRunOver::Find(glm::vec3 point) {
    target = point;
    distanseCheck = kLookAhead;
    MoveToPoint(point);
    Resume();
}

// Moves towards the point but leaves target alone and starts no checks, so on arrival it heads for
// the last target.
void MyRunOver::SetLookAt(glm::vec3 point) {
    targetEnd = false;
    MoveToPoint(point);
}

void MyRunOver::MoveToPoint(glm::vec3 point) {
    pointToGo = point;
    const glm::vec3 way = point - object().position();
    // Height is left out, so the unit turns about the vertical only.
    angleNeed = engine::lookRotation({way.x, 0, way.z});
}

void MyRunOver::Stop() {
    targetEnd = true;
    cancelCall(&MyRunOver::CheckForward);
}

void MyRunOver::Resume() {
    targetEnd = false;
    // Without this, each further Find would add another repeating check.
    cancelCall(&MyRunOver::CheckForward);
    CheckForward();
    callRepeatedly(kCheckPeriod, kCheckPeriod, &MyRunOver::CheckForward);
}

void MyRunOver::CheckForward() {
    if (!ChecKTarget()) return MoveToPoint(target);
    lv.clear();
    // If nothing is straight ahead, it keeps its course, even though the target is still hidden.
    if (Probe(object().position() + object().forward() * distanseCheck)) Go();
}

// True means that the way is blocked, as with CheckPoint and Probe.
bool MyRunOver::ChecKTarget() const {
    return engine::castLine(object().position(), target, layerCheck).has_value();
}

void MyRunOver::Go() {
    // Each blocked corner adds four more to lv through Probe, so the next pass has a wider choice.
    // If all passes fail, the course stays as it was.
    for (int pass = 0; pass < kDetourPasses; ++pass) {
        const auto [pp1, pp2] = FindTwoPoints();
        if (!CheckPoint(pp1)) return MoveToPoint(pp1);
        if (!CheckPoint(pp2)) return MoveToPoint(pp2);
    }
}

MyRunOver::Detours MyRunOver::FindTwoPoints() const {
    // lv must not be empty here; Go is called only after a Probe that hit. The first corner serves
    // for a side on which none is found.
    Detours detours{lv.front(), lv.front()};
    float mostRight = 0;
    float mostLeft = 0;
    for (const glm::vec3& corner : lv) {
        if (glm::distance(corner, object().position()) < kNearestDetour) continue;
        const glm::vec3 local = object().toLocal(corner);
        // A corner 10 to the right and 20 ahead gives 0.5, and one 5 to the left gives -0.25. The
        // widest on each side wins.
        const float bearing = local.x / local.z;
        if (bearing > mostRight) {
            mostRight = bearing;
            detours.pp1 = corner;
        } else if (bearing < mostLeft) {
            mostLeft = bearing;
            detours.pp2 = corner;
        }
    }
    return detours;
}

bool MyRunOver::CheckPoint(glm::vec3 point) {
    const glm::vec3 from = object().position();
    return Probe(from + (point - from) * distanseCheck);
}

bool MyRunOver::Probe(glm::vec3 to) {
    const auto hit = engine::castLine(object().position(), to, layerCheck);
    if (!hit) return false;

    const engine::SceneObject& obstacle = hit->collider->object();
    const glm::vec3 ownSize = capsule ? capsule->bounds().size() : glm::vec3(0);
    // Half the obstacle plus the unit's whole size leaves room to pass: 40 wide and a unit of 6
    // give 26. Dividing by the scale makes up for toWorld, which applies it again.
    const glm::vec3 reach = (hit->collider->bounds().size() / 2.0f + ownSize) / obstacle.localScale();
    for (const float alongX : {-reach.x, reach.x}) {
        for (const float alongZ : {-reach.z, reach.z}) lv.push_back(obstacle.toWorld({alongX, 0, alongZ}));
    }
    return true;
}

}  // namespace arkon
