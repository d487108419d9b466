// The enemies that come through the air.

#include "battle/effects/IceExplosion.h"
#include "battle/effects/LaserEffect.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/LineRenderer.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/UICamera.h"
#include "units/ProvingGround.h"
#include "units/infantry/UnitVandal.h"
#include "units/machines/UnitHeli.h"
#include "units/machines/UnitRocketman.h"
#include "units/machines/UnitWasp.h"
#include "units/remains/FlyUnitFallDeath.h"
#include "units/remains/JetPackScript.h"
#include "units/remains/RagDollScript.h"
#include "units/shots/UnitHeliRocket.h"

namespace {

using namespace arkon;
using namespace harness;

constexpr std::string_view kRocketman = "Units/Unit/UnitRocketmanNew";
constexpr std::string_view kDrone = "Units/Unit/UnitWaspNew2";
constexpr std::string_view kHelicopter = "Units/Unit/Helicopter";
constexpr std::string_view kParatrooper = "Units/Unit/Paratrooper";
constexpr float kLethal = 100000;

// A handle to a unit reads as empty once the unit is gone, and several tests below wait for just
// that.
class Flyers : public ProvingGround {
protected:
    Unit enter(std::string_view kind, float x = -100) { return put({x, level().playingBorder.zMax}, kind); }

    void awaitState(const Unit& unit, States state) {
        play.runUntil([&] { return unit->state == state; }, 20);
    }

    /// The distance under a rocket man's arrow.
    static engine::Ref<Text3D> meters() {
        // The first text that ends in "m" and hangs under a parent counts as an arrow's distance,
        // so with several men on the field this can't tell whose it is. With no match the result
        // is an empty reference, which the tests read as no arrow.
        for (const auto& text : all<Text3D>()) {
            if (text->Text().ends_with("m") && text->object().parent()) return text;
        }
        return {};
    }
};

// The rocket man

TEST_F(Flyers, AnArrowOnHisSideCountsDownToTheRocketMan) {
    const auto& field = level().playingBorder;
    for (const bool left : {true, false}) {
        const Unit man = putUnit(kRocketman, {field.xMax, left ? field.zMax : field.zMin});
        play.run(1.05);
        ASSERT_TRUE(meters());
        EXPECT_EQ(meters()->Text(), "19m");
        const auto arrow = meters()->object().getInParents<GUIPlaneController>();
        // The comparison itself has to equal the side: on a screen 1000 wide, an arrow at 200
        // gives 200 < 500, which is true and so must belong to the round with left set.
        EXPECT_EQ(arrow->ScreenPosition().x < static_cast<float>(engine::device().size().x) / 2, left);

        // A man who crosses xMax while still falling ends the wait too, so the state check below
        // fails at once instead of the wait running on.
        play.runUntil([&] { return man->state != States::Fall || man->Position().x > field.xMax; });
        EXPECT_EQ(man->state, States::Searching);
        EXPECT_FALSE(arrow);
        man->Death();
    }
}

// The harness is built and torn down once per device, so the proving ground is started by hand
// here instead of by the fixture.
TEST(RocketManArrow, StandsAtHisHeightWithItsDistanceJustBesideItsMiddle) {
    for (const engine::Device& device : {engine::Device::phone(), engine::Device::tablet()}) {
        SCOPED_TRACE(device.size().x);
        Harness play(game({.device = device}));
        startProvingGround(play);
        // Two of one wave on the same spot of the left, holding still, and one on the right.
        const auto& field = Level::instance->playingBorder;
        std::vector<Unit> men;
        // The order matters later: front() is a man on the left and back() the one on the right.
        for (const float side : {field.zMax, field.zMax, field.zMin}) {
            men.push_back(putUnit(kRocketman, {0, side}));
            men.back()->object().get<UnitRocketman>()->arrowSpeed = 0;
            play.run(0.5);
        }

        const auto& picture = *men.front()->object().get<UnitRocketman>()->arrowTex;
        const float screenHeight = static_cast<float>(engine::device().size().y);
        int onLeft = 0;
        for (const auto& text : engine::sceneRoot().getAllInTree<Text3D>()) {
            // The same marks as in meters(), with texts that are switched off left out.
            if (!text->object().activeInScene() || !text->Text().ends_with("m") || !text->object().parent()) continue;
            const auto arrow = text->object().getInParents<GUIPlaneController>();
            const bool left = arrow->ScreenPosition().x < static_cast<float>(engine::device().size().x) / 2;
            onLeft += left ? 1 : 0;
            EXPECT_FLOAT_EQ(arrow->Width(), 0.8f * static_cast<float>(picture.width()));
            EXPECT_FLOAT_EQ(arrow->Height(), 0.8f * static_cast<float>(picture.height()));
            EXPECT_FLOAT_EQ(arrow->Rotation3d().z, left ? 180 : 0);
            const Unit& man = left ? men.front() : men.back();
            // The camera counts height the other way from the arrow, so it is taken from the
            // screen's height: on a screen 1000 high, a man at 700 is expected at 300.
            const float height = screenHeight - engine::Camera::main()->worldToScreen(man->Position()).y;
            EXPECT_NEAR(arrow->ScreenPosition().y, height, 1);
            const auto screenX = [](const engine::SceneObject& quad) {
                return UICamera::camera2d->worldToScreen(quad.position()).x;
            };
            // The distance stands a tenth of the arrow's width off its middle, on the outer side:
            // an arrow 100 wide has it 10 further left on the left, and 10 further right on the
            // right.
            EXPECT_NEAR(screenX(text->object()) - screenX(arrow->object()), (left ? -0.1f : 0.1f) * arrow->Width(),
                        0.5f);
        }
        // Without this count the loop would also pass if it found no arrow at all.
        EXPECT_EQ(onLeft, 2);
    }
}

TEST_F(Flyers, TheRocketManHitsTheWallOnceAndPaysNothing) {
    const Unit man = enter(kRocketman);
    // Read now, because the wait below ends when he is gone.
    const float damage = man->Damage();
    play.runUntil([&] { return !man; }, 10);
    EXPECT_FLOAT_EQ(towerDamage(), damage);
    EXPECT_EQ(level().points, 0);
    EXPECT_TRUE(all<JetPackScript>().empty());
}

TEST_F(Flyers, ARocketManWhoIsShotDownPaysAndLosesHisJetPack) {
    const Unit man = enter(kRocketman);
    play.runUntil([&] { return AiControll::IsSeeByMainCamera(man->Position()); });
    holdOn(play, man->object(), 1);
    EXPECT_EQ(level().killsCount, 1);
    ASSERT_EQ(all<JetPackScript>().size(), 1U);
    // towerDamageIn lets the game run on, so this line also gives the jet pack its time to vanish.
    EXPECT_EQ(towerDamageIn(1.5), 0);
    EXPECT_TRUE(all<JetPackScript>().empty());
}

TEST_F(Flyers, FrostKillsEvenAHiddenRocketManAndTakesHisArrowAway) {
    const Unit man = enter(kRocketman);
    hurt::freeze(man, 10);
    play.run(0.6);
    EXPECT_FALSE(man);
    EXPECT_FALSE(meters());
    EXPECT_EQ(level().killsCount, 1);
}

TEST_F(Flyers, ASecondFrostWithinHisHalfSecondEncasesTheRocketManAgainAndTheFirstStillShattersHim) {
    const Unit man = enter(kRocketman);
    play.runUntil([&] { return AiControll::IsSeeByMainCamera(man->Position()); });
    hurt::freeze(man, 10);
    play.run(0.2);
    hurt::freeze(man, 10);
    EXPECT_EQ(man->object().getAllInTree<IceExplosion>().size(), 2U);
    // 0.2 and 0.35 make 0.55 since the first frost but just 0.35 since the second, so a death by
    // now is the first one's doing.
    play.run(0.35);
    EXPECT_FALSE(man);
    EXPECT_EQ(level().killsCount, 1);
}

TEST_F(Flyers, LaterLevelsRaiseTheRocketMansDamageButNotHisLife) {
    const Unit early = enter(kRocketman);
    level().levelNumber = 11;
    const Unit late = enter(kRocketman);
    // Both are read after the level number has changed, so the early man must have kept the damage
    // he entered with.
    EXPECT_GT(late->Damage(), early->Damage());
    EXPECT_EQ(late->Life(), early->Life());
}

// The drone

TEST_F(Flyers, TheDroneSwervesToItsHoverPointAndDrainsTheTowerBySeconds) {
    // Each pair is an x to enter at and the x to hover at, 80 nearer the middle: 150 gives 70, and
    // -100 gives -20.
    for (const auto& [entry, hover] : {std::pair{150.0f, 70.0f}, {-100.0f, -20.0f}}) {
        const Unit drone = enter(kDrone, entry);
        awaitState(drone, States::Attacking);
        // Damage() is a rate here: at 3 a second, two seconds must cost the tower about 6.
        EXPECT_NEAR(towerDamageIn(2), 2 * drone->Damage(), 0.5);
        EXPECT_LT(glm::distance(drone->Position(), {hover, drone->heightSpawn, 100 + drone->distanceAttack}), 0.1);
        EXPECT_TRUE(drone.as<UnitWasp>()->laser->lr->enabled());
        drone->Death();
    }
}

TEST_F(Flyers, ABoltGroundsTheDroneUntilItHasStoodUpAndFlownBack) {
    const auto drone = enter(kDrone).as<UnitWasp>();
    awaitState(drone, States::Attacking);
    play.run(1);
    holdOn(play, drone->object(), 0.2);
    EXPECT_EQ(towerDamageIn(1), 0);
    EXPECT_FLOAT_EQ(drone->Position().y, drone->groundYPos);
    // The hover point is at z 100 + distanceAttack, so the bolt has to push the drone back by more
    // than 70.
    EXPECT_GT(drone->Position().z, 170 + drone->distanceAttack);
    EXPECT_FALSE(drone->laser->lr->enabled() || drone->jetFire->active());

    awaitState(drone, States::Attacking);
    play.run(1);
    EXPECT_TRUE(drone->laser->lr->enabled() && drone->jetFire->active());
    EXPECT_TRUE(AiControll::IsSeeByMainCamera(drone->Position()));
}

TEST_F(Flyers, ADroneKilledByLightningMayTumbleToTheGround) {
    const Unit drone = put({0, 400}, kDrone);
    // Taken before the shock, since the drone can't be asked for it afterwards. The view is looked
    // at 0.04 before timeToFall and 0.06 after it: with 2 seconds, at 1.96 and at 2.06.
    const auto view = drone->deathView.as<FlyUnitFallDeath>();
    drone->chanceToFlyAway = 1;
    hurt::shock(drone, kLethal);
    EXPECT_EQ(level().killsCount, 1);
    play.run(view->timeToFall - 0.04);
    EXPECT_FALSE(drone);
    EXPECT_LT(view->object().position().y, 10);
    play.run(0.1);
    EXPECT_FALSE(view);
}

TEST_F(Flyers, AFrozenFlyerDiesAtOnceAndFallsInItsIce) {
    for (const auto kind : {kDrone, kHelicopter, kParatrooper}) {
        SCOPED_TRACE(kind);
        const Unit flyer = put({0, 400}, kind);
        const auto doll = flyer->ragdoll;
        hurt::freeze(flyer, 5);
        const float height = doll->position().y;
        play.run(0.3);
        EXPECT_FALSE(flyer);
        const auto ice = doll->getInTree<IceExplosion>();
        ASSERT_TRUE(ice);
        // Once the block has started, it grows at a pace of its own, whatever its maker gave it.
        EXPECT_GE(ice->iceAni->speed("ice"), 0.5f);
        EXPECT_LE(ice->iceAni->speed("ice"), 0.8f);
        EXPECT_LT(doll->position().y, height - 5);
        play.runUntil([&] { return !doll; }, 2);
    }
    EXPECT_EQ(level().killsCount, 3);
}

TEST_F(Flyers, AThrownDronesWreckEndsInABlastUnlessTheFieldIsClearedFirst) {
    for (const bool isCleared : {false, true}) {
        const Unit drone = put({0, 400}, kDrone);
        const auto wreck = drone->ragdoll;
        ASSERT_TRUE(hurt::grab(drone));
        hurt::drop(drone);
        if (isCleared) Level::ClearLevelObjects();
        play.runUntil([&] { return !wreck; }, 3);
        EXPECT_EQ(!engine::sceneRoot().findChild("WreckBlast"), isCleared);
        // A blast left over from the first round would be found in the second, which expects none,
        // so it gets time to end.
        play.run(6);
    }
}

// The helicopter

TEST_F(Flyers, TheHelicopterLandsEveryShotAndThenEscapes) {
    // With the short wait, a rocket is still in the air when its next turn comes.
    for (const auto& [shots, wait] : {std::pair{6, 1.6f}, {5, 0.3f}, {0, 1.6f}}) {
        SCOPED_TRACE(shots);
        const float before = towerDamage();
        const int escapes = level().runAways;
        const auto heli = putUnit(kHelicopter, {-100, level().playingBorder.zMin}).as<UnitHeli>();
        heli->rocketCount = shots;
        heli->waitBeforeAttacks = wait;
        play.step();
        const float damage = heli->Damage();
        play.runUntil([&] { return !heli; }, 30);
        // Tower damage adds up over the rounds, so the rise is compared: 6 shots of 10 must add
        // 60, and no shots nothing.
        EXPECT_FLOAT_EQ(towerDamage() - before, static_cast<float>(shots) * damage);
        EXPECT_EQ(level().runAways, escapes + 1);
        EXPECT_TRUE(all<UnitHeliRocket>().empty());
    }
}

TEST_F(Flyers, TheHelicopterTurnsForHomeByABlendOfItsHeadings) {
    const auto heli = putUnit(kHelicopter, {-100, level().playingBorder.zMin}).as<UnitHeli>();
    heli->rocketCount = 0;
    glm::quat before = heli->object().rotation();
    play.runUntil([&] {
        // Keeps the last rotation from before the escape; the wait then ends as soon as the
        // helicopter has turned away from it.
        if (heli->state != States::RunAway) before = heli->object().rotation();
        return heli->state == States::RunAway && heli->object().rotation() != before;
    });
    // Home is straight behind it, so the two headings are a quarter turn apart as rotations: the blend turns it by
    // 2 atan(t / (1 - t)), less than t of the way.
    const float t = heli->rotationSpeed * engine::frameTime();
    // With t at 0.1 this is 2 atan(0.1 / 0.9), about 12.7 degrees, where a tenth of the half turn
    // would be 18.
    const float turned = glm::degrees(2 * std::atan(t / (1 - t)));
    // A quaternion and its negative are the same rotation, hence the absolute value; the min below
    // keeps a rounding error above 1 out of acos, which would return NaN.
    const float dot = std::abs(glm::dot(before, heli->object().rotation()));
    EXPECT_NEAR(glm::degrees(2 * std::acos(std::min(dot, 1.0f))), turned, 0.2f);
    EXPECT_NEAR(engine::angleBetween(heli->object().forward(), -(before * engine::kForward)), 180 - turned, 0.2f);
    heli->Death();
}

TEST_F(Flyers, LightningStunsTheHelicopterTwiceAndOneStageAtATime) {
    const Unit heli = enter(kHelicopter);
    const auto isStunnedBy = [&](float share) {
        hurt::shock(heli, share * heli->lifeMax);
        return heli->state == States::Idle;
    };
    // Of full life, the shocks add up to 0.4, 0.8, 0.8 and 0.9. The second one stuns it, the third
    // stuns it again though it takes nothing, and the fourth, with both stuns used up, doesn't
    // stop it.
    EXPECT_FALSE(isStunnedBy(0.4f));
    EXPECT_TRUE(isStunnedBy(0.4f));
    awaitState(heli, States::Searching);
    EXPECT_TRUE(isStunnedBy(0));
    awaitState(heli, States::Searching);
    EXPECT_FALSE(isStunnedBy(0.1f));
}

// The paratrooper

TEST_F(Flyers, AParatrooperWhoLandsPaysNothingAndFightsOnAsASoldier) {
    for (const float z : {250.0f, 100.0f}) {
        SCOPED_TRACE(z);
        const Unit carrier = put({-120, z}, kParatrooper);
        // One point short of full life, so this hit alone leaves the carrier alive.
        hurt::chainLink(carrier, carrier->lifeMax - 1);
        carrier->ArkonDieReaction();
        play.runUntil([&] { return !carrier; }, 5);
        EXPECT_EQ(level().killsCount, 0);
        EXPECT_EQ(all<RagDollScript>().size(), 1U);
        ASSERT_EQ(all<UnitVandal>().size(), 1U);
        EXPECT_EQ(unitsOnField().front()->state, States::Fall);

        EXPECT_GT(towerDamageIn(15), 0);
        EXPECT_TRUE(all<RagDollScript>().empty());
        // Taken off the field directly, because the next round again expects a single soldier and
        // no kills.
        unitsOnField().front()->object().destroy();
    }
}

TEST_F(Flyers, AParatrooperWhoIsShotDownTakesHisSoldierWithHim) {
    hurt::hit(put({-120, 250}, kParatrooper), kLethal);
    play.run(4);
    // A single kill stands for both: the soldier adds none of his own.
    EXPECT_EQ(level().killsCount, 1);
    EXPECT_TRUE(all<AiControll>().empty());
}

}  // namespace
