/*
 * Runs a one-second Timeline that drives a value track, a span that shows an object and three
 * signals, all bound to an Audience component on the same stage. Each test plays it, advances the
 * harness and reads what the audience heard and whether the crest is shown. The signals are
 * entered last to first, so hearing "abc" proves that they go by time and not by order of entry.
 */
#include <gtest/gtest.h>

#include "engine/animation/Timeline.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace engine {
namespace {

struct Audience : Component {
    std::string heard;
    // Starts outside the track's values, so that the 0 set by play can be told from no call at
    // all.
    float level = -1;

    void hear(char signal) { heard += signal; }
    void setLevel(float value) { level = value; }
};

struct TimelineTest : testing::Test {
    harness::Harness play;
    SceneObject& stage = createObject("Stage");
    SceneObject& crest = stage.addChild("Crest");
    Audience& audience = stage.add<Audience>();
    Timeline& timeline = stage.add<Timeline>();

    TimelineTest() {
        // Each key is a time and a value; the level rests at 1 from 0.4 to 0.6, which lets a test
        // read it exactly at 0.55.
        timeline.addTrack({audience, &Audience::setLevel}, {{0, 0}, {0.4f, 1}, {0.6f, 1}, {1, 5}});
        timeline.addSpan(crest, 0.2f, 0.8f);
        timeline.addSignal(1, {audience, &Audience::hear, 'c'});
        timeline.addSignal(0.5f, {audience, &Audience::hear, 'b'});
        timeline.addSignal(0, {audience, &Audience::hear, 'a'});
    }
};

TEST_F(TimelineTest, PlaysTracksSpansAndSignalsToTheEndAndAgain) {
    for (const std::string heard : {"abc", "abcabc"}) {
        timeline.play();
        // No frame has run yet: play itself applies the state at time 0, also on the second round,
        // when the level still stood at 5.
        EXPECT_EQ(audience.level, 0);
        EXPECT_FALSE(crest.active());
        play.run(0.55);
        EXPECT_EQ(audience.level, 1);
        EXPECT_TRUE(crest.active());
        play.run(1);
        EXPECT_EQ(audience.level, 5);
        EXPECT_FALSE(crest.active());
        EXPECT_FALSE(timeline.isPlaying());
        EXPECT_EQ(audience.heard, heard);
    }
}

TEST_F(TimelineTest, ASignalThatStopsItSilencesTheRestOfItsFrame) {
    // Three signals share the time 0.5 and go in order of entry: b from the constructor, then
    // stop, then x, which is no longer heard.
    timeline.addSignal(0.5f, {timeline, &Timeline::stop});
    timeline.addSignal(0.5f, {audience, &Audience::hear, 'x'});
    timeline.play();
    play.run(2);
    EXPECT_EQ(audience.heard, "ab");
    // At 0.5 the span from 0.2 to 0.8 is open, so it is the stop that hides the crest.
    EXPECT_FALSE(crest.active());
}

TEST_F(TimelineTest, WaitsInAPauseUnlessOnRealTime) {
    setTimeScale(0);
    timeline.play();
    play.run(2);
    EXPECT_EQ(timeline.time(), 0);
    // Takes effect on a timeline that is already playing; no second play is needed.
    timeline.realTime = true;
    play.run(2);
    EXPECT_EQ(audience.heard, "abc");
}

TEST_F(TimelineTest, ACopyDrivesItsOwnTreeAndEndsWithIt) {
    Timeline& copy = instantiate(timeline);
    copy.play();
    play.run(0.6);
    EXPECT_EQ(copy.object().get<Audience>()->heard, "ab");
    copy.object().destroy();
    play.run(1);
    // The copy's signals went to its own audience, and destroying its object also took it off the
    // list of playing timelines.
    EXPECT_EQ(audience.heard, "");
    EXPECT_TRUE(playingTimelines().empty());
}

}  // namespace
}  // namespace engine
