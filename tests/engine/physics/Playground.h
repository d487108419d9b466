/*
 * Supplies the fixture, the object builders and the contact recorder that the physics tests share.
 * The builders name and position an object through place and then add a collider; the tests'
 * expected numbers are worked out from these sizes, so a change here shifts them. The names matter
 * as well, since a Witness writes them into its lines.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "support/Harness.h"

namespace engine::test {

// Compares axis by axis, so a point may be off by the tolerance on x, y and z at once. The vector
// is turned into a container because Pointwise works on containers.
inline auto isNear(glm::vec3 expected, float tolerance = 0.05f) {
    using testing::FloatNear;
    const auto coordinates = [](glm::vec3 v) { return std::vector{v.x, v.y, v.z}; };
    return testing::ResultOf(coordinates, testing::Pointwise(FloatNear(tolerance), coordinates(expected)));
}

inline SceneObject& place(const std::string& name, glm::vec3 position) {
    SceneObject& object = createObject(name);
    object.setPosition(position);
    return object;
}

/// As large as a battlefield, with its top at height 0.
inline Collider& addGround() {
    return addBoxCollider(place("Ground", {0, -100, 0}), {4000, 200, 4000});
}

/// Of radius 5.
inline Body& addBall(glm::vec3 position) {
    SceneObject& ball = place("Ball", position);
    addSphereCollider(ball, 5);
    return ball.add<Body>();
}

/// Of radius 8, standing on its origin.
inline CharacterMover& addWalker(glm::vec3 position) {
    auto& mover = place("Walker", position).add<CharacterMover>();
    mover.radius = 8;
    mover.height = 40;
    // Half of the height; a walker placed at y = -20 therefore has its middle at 0.
    mover.center = {0, 20, 0};
    return mover;
}

/// Writes down its contacts, such as "enter Ball" for a trigger and "hit Ball" for a collision.
class Witness : public Component {
public:
    using Lines = std::vector<std::string>;

    Lines take() { return std::exchange(lines, {}); }
    bool hasSeen(const std::string& line) const { return std::ranges::count(lines, line) > 0; }

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& collision) override {
        note("hit", collision.other);
        normal = collision.normal;
    }
    void onCollisionExit(const Collision& collision) override { note("leave", collision.other); }

    // Set by the latest hit and left alone by the other calls.
    glm::vec3 normal;

private:
    // Builds the text at once, so the line outlives the other object. The name is that of the
    // collider's own object, not of the body it belongs to.
    void note(const std::string& what, const Collider& other) { lines.push_back(what + " " + other.object().name()); }

    Lines lines;
};

/// One physics step to a frame.
class Playground : public testing::Test, public harness::Harness {
public:
    // At 50 frames a second a frame lasts 0.02 s, and this opening one half of that.
    Playground() : Harness({.frameRate = 50}) { stall(0.01); }
};

}  // namespace engine::test
