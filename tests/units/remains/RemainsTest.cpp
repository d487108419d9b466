/*
 * Tests what is left of a unit: torsos that crawl to the wall or flee, legs that run on by
 * themselves, and a thrown body that carries a blast. Torsos and legs are instantiated directly,
 * while the body comes from a unit that is grabbed and dropped. A reference that goes empty shows
 * that a piece is gone. The torso tests share a helper that fixes speed and damage, so that hits
 * can be counted exactly.
 */
#include "../ProvingGround.h"
#include "battle/level/SceneTag.h"
#include "content/units/Remains.h"
#include "content/units/UnitKit.h"
#include "engine/animation/ClipPlayer.h"
#include "units/remains/Legs.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/UpperBody.h"

namespace {

using namespace arkon;
using namespace harness;

class Remains : public ProvingGround {
protected:
    /// With 100 it crawls to the wall; with 0 it flees.
    engine::Ref<UpperBody> putTorso(float z, float crawlPercent) {
        const auto torso =
            engine::instantiate(*content::crawlingTorso(), {.position = glm::vec3(-100, 3, z)}).get<UpperBody>();
        torso->speed = 20;
        torso->damage = 1;
        torso->crawlPercent = crawlPercent;
        torso->runPercent = 0;
        play.step(2);
        return torso;
    }
};

TEST_F(Remains, ATorsoHitsTheWallInOneLoopAlsoAfterAThaw) {
    const auto torso = putTorso(150, 100);
    // One loop is the clip at its playing speed plus 1: a clip of 2 at speed 2 gives 2. Counting
    // starts just after a hit, so 4.5 loops hold four more hits of damage 1, with half a loop to
    // spare.
    const float period = torso->animations->length("attackCrawl") / torso->animationSpeed + 1;
    play.runUntil([] { return towerDamage() > 0; }, 4);
    EXPECT_EQ(towerDamageIn(4.5 * period), 4);

    hurt::freeze(torso, 0.1f);
    play.runUntil([&] { return torso->state == UpperBody::State::Attack; }, 2);
    EXPECT_EQ(towerDamageIn(4 * period), 4);
}

TEST_F(Remains, AFleeingTorsoEscapesOnceEvenIfAThawMakesItForgetWhy) {
    const auto fleeing = putTorso(400, 0);
    const auto thawed = putTorso(400, 0);
    // Set once it is already fleeing, so after the thaw its settings say crawl, yet it must still
    // escape.
    thawed->crawlPercent = 100;
    hurt::freeze(thawed, 1);

    play.runUntil([&] { return !fleeing && !thawed; }, 10);
    EXPECT_EQ(level().runAways, 2);
    EXPECT_EQ(SceneTag::LengthWounded(), 0);
}

TEST_F(Remains, ATorsoDiesOfATouchAndPaysNothing) {
    const auto torso = putTorso(250, 100);
    holdOn(play, torso->object(), 0.3);
    EXPECT_FALSE(torso);
    EXPECT_EQ(level().killsCount, 0);
}

TEST_F(Remains, LegsRunOnOnlyIfTheyWereRunningAndThenFade) {
    for (const bool running : {false, true}) {
        const auto legs =
            engine::instantiate(*content::runningLegs(), {.position = glm::vec3(-100, 1, 200)}).get<Legs>();
        legs->speed = 50;
        // At speed 50 and a run time of 1, the doll should lie 50 further on; legs that weren't
        // running stay about where they are.
        const float run = running ? legs->speed * legs->ragDollRunTime : 0;
        const auto doll = legs->ragdoll;
        legs->Show(running);
        play.runUntil([&] { return !legs; }, 3);
        EXPECT_NEAR(doll->object().position().z, 200 + run, 3);

        play.run(0.7 * doll->time);
        EXPECT_TRUE(doll) << "lying on the ground doesn't end it";
        play.runUntil([&] { return !doll; }, 1);
    }
}

TEST_F(Remains, AThrownBodyEndsOnTheGroundInTheBlastThatItCarries) {
    const Unit thrown = put();
    const Unit bystander = put();
    const auto doll = thrown->RagDoll()->get<RagDollScript>();
    doll->detonator = content::killSparks();
    ASSERT_TRUE(hurt::grab(thrown));
    hurt::shock(bystander, 1);  // Holds him there.
    hurt::drop(thrown);

    play.runUntil([&] { return !doll; }, 3);
    // The shock left him at lifeMax - 1, so the blast shows either as a different life or as no
    // bystander at all.
    EXPECT_FALSE(bystander && bystander->Life() == bystander->lifeMax - 1);
}

}  // namespace
