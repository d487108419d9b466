/*
 * Checks which contact calls colliders get as they meet, overlap, part or vanish, and where
 * falling bodies and movers come to rest. A test builds its objects with the shared helpers, lets
 * frames pass with step, run or stall, and compares the lines a Witness wrote down. Taking those
 * lines empties the record, so a later expectation covers just the frames since then. Where
 * hasSeen is used instead, order and repeats do not count.
 */
#include <functional>

#include "Playground.h"

namespace engine::test {
namespace {

using Contacts = Playground;
using Lines = Witness::Lines;

Witness& addSensor(glm::vec3 position) {
    SceneObject& sensor = place("Sensor", position);
    addSphereCollider(sensor, 10).isTrigger = true;
    return sensor.add<Witness>();
}

TEST_F(Contacts, ATriggerMeetsEveryKindOfColliderWhicheverOfThemMoves) {
    const std::vector<std::pair<const char*, std::function<void(SceneObject&)>>> kinds{
        {"scenery", [](SceneObject& o) { addBoxCollider(o, glm::vec3(10)); }},
        {"trigger", [](SceneObject& o) { addCapsuleCollider(o, 5, 20).isTrigger = true; }},
        {"mover", [](SceneObject& o) { o.add<CharacterMover>().radius = 5; }},
        {"kinematic", [](SceneObject& o) { addSphereCollider(o, 5).object().add<Body>().isKinematic = true; }},
        {"simulated", [](SceneObject& o) { addSphereCollider(o, 5).object().add<Body>().hasGravity = false; }},
    };
    for (const auto& [kind, build] : kinds) {
        SCOPED_TRACE(kind);
        boot();
        stall(0.01);
        Witness& sensor = addSensor({0, 0, 0});
        SceneObject& other = place("Other", {0, 0, 100});
        build(other);
        auto& otherSide = other.add<Witness>();
        // A disabled component still hears of trigger contacts: this witness is expected to fill
        // up just as the enabled one does.
        otherSide.setEnabled(false);

        // The sensor's radius of 10 and the other's reach of 5 along z touch at a distance of 15.
        // From 100 apart, a move of 84 leaves 16 and no contact, 2 more leave 14 and an overlap,
        // and -86 restores the start for the second mover.
        for (const auto& [moved, toward] : {std::pair{&sensor.object(), 1.0f}, std::pair{&other, -1.0f}}) {
            moved->move(kForward * toward * 84.0f);
            step();
            EXPECT_EQ(sensor.take(), Lines{}) << "a unit apart";
            moved->move(kForward * toward * 2.0f);
            step(2);
            moved->move(kForward * toward * -86.0f);
            step(2);
            EXPECT_EQ(sensor.take(), (Lines{"enter Other", "stay Other", "stay Other", "exit Other"}));
            EXPECT_EQ(otherSide.take(), (Lines{"enter Sensor", "stay Sensor", "stay Sensor", "exit Sensor"}));
        }
    }
}

TEST_F(Contacts, WhateverTakesAColliderOutOfPlayGivesOneExit) {
    const std::vector<std::pair<const char*, std::function<void(Collider&)>>> ways{
        {"disabled", [](Collider& c) { c.setEnabled(false); }},
        {"deactivated", [](Collider& c) { c.object().setActive(false); }},
        {"removed", [](Collider& c) { c.removeFromObject(); }},
        {"destroyed", [](Collider& c) { c.object().destroy(); }},
        {"disabled and destroyed", [](Collider& c) { c.object().setActive(false), c.object().destroy(); }},
        {"shrunk", [](Collider& c) { c.object().setLocalScale(0.1f); }},
        {"recentred", [](Collider& c) { c.center.x = 50; }},
        {"on a ghost body", [](Collider& c) { c.object().add<Body>().collides = false; }},
        {"on another layer", [](Collider& c) { c.object().setLayer(11); }},
    };
    // Only the last way puts a collider on layer 11, so the other ways are not affected.
    setLayersMeet(11, 0, false);
    Witness& sensor = addSensor({0, 0, 0});
    for (const auto& [way, takeOut] : ways) {
        for (const double frame : {0.02, 0.0}) {
            // Two radii of 10 at a distance of 15 overlap. Shrunk to a tenth, the pair reaches
            // only 11, and a centre at 50 lies 65 away. Some spheres of earlier rounds still
            // exist, and would spoil this round's lines if they came back into play.
            Collider& other = addSphereCollider(place("Other", {15, 0, 0}), 10);
            step();
            EXPECT_EQ(sensor.take(), (Lines{"enter Other", "stay Other"})) << way;
            // The reference may dangle after this call, so nothing below uses it.
            takeOut(other);
            stall(frame);
            step(2);
            EXPECT_THAT(sensor.take(), testing::AnyOf(Lines{"exit Other"}, Lines{"stay Other", "exit Other"})) << way;
        }
    }
}

TEST_F(Contacts, WhatACallbackDestroysIsTouchedNoMore) {
    struct Killer : Component {
        void onTriggerStay(Collider& other) override {
            ++kills;
            other.object().destroy();
        }
        int kills = 0;
    };
    // The triggers end at x = -2 and x = 2 and do not meet, while the walker, of radius 8 around x
    // = 0, overlaps both. The first to hear of it destroys it, and the second must not be handed
    // the dead collider. A frame of 0.1 s has room for several physics steps, so a repeated call
    // would show in the counts.
    auto& first = addSphereCollider(place("A", {-12, 0, 0}), 10);
    auto& second = addSphereCollider(place("B", {12, 0, 0}), 10);
    first.isTrigger = second.isTrigger = true;
    const auto& early = first.object().add<Killer>();
    const auto& late = second.object().add<Killer>();
    addWalker({0, -20, 0});
    stall(0.1);
    EXPECT_EQ(early.kills, 1);
    EXPECT_EQ(late.kills, 0);
}

TEST_F(Contacts, ABodyHearsItsChildCollidersHitAndLeave) {
    auto& ground = addGround().object().add<Witness>();
    SceneObject& table = place("Table", {0, 40, 0});
    // The foot's underside is 10 + 1 below the table's origin, which gives the resting height of
    // 11. The aura overlaps the foot but reports no entry, as both belong to one body.
    addBoxCollider(table.addChild("Top"), {20, 2, 20});
    addBoxCollider(table.addChild("Foot", {0, -10, 0}), {20, 2, 20});
    addSphereCollider(table.addChild("Aura"), 15).isTrigger = true;
    auto& body = table.add<Body>();
    auto& witness = table.add<Witness>();
    run(3);
    EXPECT_THAT(table.position(), isNear({0, 11, 0}, 1));
    EXPECT_TRUE(witness.hasSeen("hit Ground"));
    EXPECT_THAT(witness.normal, isNear(kUp));
    EXPECT_FALSE(witness.hasSeen("enter Foot"));
    EXPECT_TRUE(ground.hasSeen("hit Foot"));
    EXPECT_FALSE(ground.hasSeen("hit Top"));

    // Drops the lines of the landing, so that the leave has to come from the impulse.
    witness.take();
    body.addImpulse({0, 200, 0});
    run(0.2);
    EXPECT_TRUE(witness.hasSeen("leave Ground"));
}

TEST_F(Contacts, AMoverFallsLandsAndSlidesAlongAWall) {
    addGround();
    addBoxCollider(place("Wall", {0, 20, 100}), {1000, 40, 2});
    CharacterMover& mover = addWalker({0, 50, 0});
    // Stands right below the falling mover and would catch it at height 40 if movers blocked one
    // another.
    addWalker({0, 0, 0});
    auto& witness = mover.object().add<Witness>();
    const auto walk = [&](glm::vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            mover.walk(velocity);
        }
    };
    walk({0, 0, 0}, 10);
    EXPECT_FALSE(mover.isGrounded());
    walk({0, 0, 0}, 40);
    EXPECT_TRUE(mover.isGrounded());
    // 100 frames of 0.02 s let x run freely to 60. Along z the wall's near face is at 99, and the
    // radius of 8 stops the mover at 91 without slowing it sideways.
    walk({30, 0, 100}, 100);
    EXPECT_THAT(mover.object().position(), isNear({60, 0, 91}, 0.3f));
    EXPECT_EQ(witness.take(), (Lines{"hit Ground", "hit Wall"}));

    mover.move({0, 0, 200});
    EXPECT_NEAR(mover.object().position().z, 91, 0.1f) << "no way through, however fast";

    // From 91 to 71 the mover is clear of the wall; at 96 its radius reaches 104, past the face at
    // 99. The step after each move lets the contact be noticed.
    mover.object().move({0, 0, -20});
    step();
    mover.object().move({0, 0, 25});
    step();
    EXPECT_EQ(witness.take(), (Lines{"leave Wall", "hit Wall"})) << "moved by its transform";
}

TEST_F(Contacts, AMoverPlacedInTheGroundComesOut) {
    addGround();
    CharacterMover& mover = addWalker({300, -25, 700});
    mover.move({0, 0, 1});
    EXPECT_THAT(mover.object().position(), isNear({300, 0, 701}, 0.3f));
}

}  // namespace
}  // namespace engine::test
