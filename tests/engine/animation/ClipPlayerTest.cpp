/*
 * Plays small hand-made clips on a model with one bone and checks the bone's pose, the events
 * raised and what a copy or an Animator does with the same player. The clips have simple slopes,
 * so a pose follows directly from the time run, the speed and the loop length. The fixture builds
 * the model, then the bone, then the player that refers to both, and that order of members must
 * stay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Sits on the same object as the player and hears its events. The names are copied into strings,
// since a string_view does not own its text.
struct EventLog : Component, ClipListener {
    void onClipEvent(std::string_view name) override { heard.emplace_back(name); }
    std::vector<std::string> heard;
};

/// "slide" takes x from 0 to 10 in a second; "climb" loops y from 0 to 20 in two; "turn" only rotates.
std::shared_ptr<ClipSet> makeClips() {
    const ClipChannel position{0, ClipChannel::Part::Position, {}};
    // Quaternions are written x, y, z, w here, so 0, 0, 0, 1 is no rotation.
    const ClipChannel rotation{0, ClipChannel::Part::Rotation, {0, 0, 0, 1}};
    auto set = std::make_shared<ClipSet>();
    set->addClip("slide", Wrap::Once);
    // addTrack names no clip: a track belongs to the clip added just before it, so the order of
    // these calls matters.
    set->addTrack(position, {{0, 1}, {{0, 0, 0, 0}, {10, 0, 0, 0}}});
    set->addClip("climb", Wrap::Loop);
    set->addTrack(position, {{0, 2}, {{0, 0, 0, 0}, {0, 20, 0, 0}}});
    set->addClip("turn", Wrap::Once);
    set->addTrack(rotation, {{0, 1}, {{0, 0, 0, 1}, {0, -0.7071f, 0, -0.7071f}}});  // 90 degrees, written as -270.
    return set;
}

class Clips : public testing::Test {
protected:
    harness::Harness play{{.frameRate = 50}};
    SceneObject& model = createObject("Model");
    SceneObject& bone = model.addChild("Bone");
    ClipPlayer& player = model.add<ClipPlayer>(makeClips(), std::vector<Ref<SceneObject>>{bone});
};

TEST_F(Clips, PlayAtTheirSpeedOnGameTimeAndHoldOrLoopAtTheEnd) {
    player.setSpeed("slide", 2);
    player.play("slide");
    play.run(0.2);
    // Playing the clip that already runs does not rewind it: 0.2 s at speed 2 has brought x to 4,
    // and it stays there through the pause.
    player.play("slide");
    setTimeScale(0);
    play.run(1);
    EXPECT_NEAR(bone.localPosition().x, 4, 0.01) << "neither rewound nor moved by the pause";

    setTimeScale(1);
    play.run(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(bone.localPosition().x, 10);
    // The clip has ended, so this time play does start it from 0.
    player.play("slide");
    EXPECT_EQ(player.time(), 0);

    player.play("climb");
    play.run(2.5);
    EXPECT_TRUE(player.isPlaying("climb"));
    // 2.5 s into a loop of 2 s is 0.5 s into the second pass, a quarter of the way to 20.
    EXPECT_NEAR(bone.localPosition().y, 5, 0.01);

    player.play("turn");
    play.run(0.5);
    EXPECT_EQ(bone.localPosition(), glm::vec3(0)) << "back at rest";
    // Half of the short way round. Blending the keys as written, without regard to their opposite
    // signs, would take the long way and give -135.
    EXPECT_NEAR(toEuler(bone.localRotation()).y, 45, 0.1);

    play.expectError("no clip \"dance\"");
    player.play("dance");
    EXPECT_TRUE(player.isPlaying("turn"));
}

TEST_F(Clips, CrossFadeFromThePoseThatAnEndedClipLeft) {
    player.play("slide");
    play.run(1.5);
    player.crossFade("climb", 0.4f);
    play.run(0.2);
    // Halfway through the fade the held x of 10 counts half, giving 5, and climb, 0.2 s in at y 2,
    // counts half, giving 1.
    EXPECT_LT(glm::distance(bone.localPosition(), glm::vec3(5, 1, 0)), 0.01f);
    play.run(0.4);
    EXPECT_LT(glm::distance(bone.localPosition(), glm::vec3(0, 6, 0)), 0.01f);
}

TEST_F(Clips, RaiseEachEventOncePerPassAndInOrder) {
    const EventLog& log = model.add<EventLog>();
    // The events are added out of order on purpose, and two of them lie on the seam of the loop,
    // where "end" must come before the "start" of the next pass.
    player.addEvent("climb", 2, "end");
    player.addEvent("climb", 0, "start");
    player.addEvent("climb", 1, "middle");
    player.addEvent("slide", 1, "slid");
    player.play("climb");
    play.run(2.5);
    // Climb is 0.5 s into its second pass and would reach "middle" again during this fade of one
    // second; the list below shows that a clip fading out raises nothing more.
    player.crossFade("slide", 1);
    play.run(3);
    EXPECT_THAT(log.heard, ElementsAre("start", "middle", "end", "start", "slid"));
}

TEST_F(Clips, ACopyKeepsTheSettingsAndMovesItsOwnNodes) {
    player.setSpeed("slide", 0.5f);
    player.defaultClip = "slide";
    SceneObject& copy = instantiate(model);
    play.run(1);
    // The copy starts its default clip by itself: one second at half speed gives 5. The original
    // was never told to play, and its bone has not moved, so the copy drives its own bone.
    EXPECT_NEAR(copy.child("Bone").localPosition().x, 5, 0.01);
    EXPECT_EQ(bone.localPosition().x, 0);
}

TEST_F(Clips, AnAnimatorPlaysTheClipOfAStateAtItsOneSpeed) {
    Animator& animator = model.add<Animator>();
    animator.setSpeed(2);
    animator.play("slide");
    play.run(0.3);
    EXPECT_EQ(animator.state(), "slide");
    EXPECT_NEAR(bone.localPosition().x, 6, 0.01);
    // Asking for the current state again does not rewind: 0.6 s at speed 2 is past the end of the
    // clip. A rewind would leave x at 6.
    animator.play("slide");
    play.run(0.3);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(bone.localPosition().x, 10);
}

}  // namespace
}  // namespace engine
