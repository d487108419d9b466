// The rules that are each special's own.
#include <algorithm>
#include <array>

#include "battle/effects/CommonResources.h"
#include "battle/weapons/WeaponChanger.h"
#include "battle/weapons/WeaponLaser.h"
#include "battle/weapons/WeaponLightning.h"
#include "battle/world/CameraQuake.h"
#include "battle/world/LightController.h"
#include "battle/world/WallScript.h"
#include "core/app/GUIMain.h"
#include "core/settings/XMLTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "gui/quads/GUIPlaneController.h"
#include "specials/SpecialsBattle.h"
#include "specials/items/AirStrikeWeapon.h"
#include "specials/items/ArkonStormLightning.h"
#include "specials/items/ElectrowallLightning.h"
#include "specials/items/ForceFieldParent.h"
#include "specials/items/MineScript.h"
#include "specials/items/WeaponToxicBomb.h"
#include "specials/kinds/SpecialAirStrike.h"
#include "specials/kinds/SpecialEarthQuake.h"
#include "specials/kinds/SpecialElectroWall.h"
#include "specials/kinds/SpecialFreeze.h"
#include "specials/kinds/SpecialStorm.h"
#include "support/Hub.h"
#include "support/Hurting.h"
#include "units/remains/UpperBody.h"

namespace {

using namespace arkon;
using namespace harness;
using enum SpecialsLogic::Index;

// The tests fill the hot slots with begin, in the order of its list, fire a special with use(slot,
// marks) or from the pause panel, let time run and inspect the units. The waits add up from the
// moment of use, so changing one run shifts the checks after it.
class SpecialKinds : public SpecialsBattle {
protected:
    static float lifeLost(const Unit& unit) { return kPlentyOfLife - unit->Life(); }

    // The place is x and z on the ground, with height 1 filled in. The returned reference turns
    // false once the torso is destroyed, which is how the tests see that it is gone.
    static engine::Ref<UpperBody> putTorso(glm::vec2 place) {
        return engine::instantiate(*CommonResources::instance->body, {.position = glm::vec3(place.x, 1, place.y)})
            .get<UpperBody>();
    }

    /// While the hot buttons are away.
    void useFromPanel(int index) {
        openPausePanel(play);
        chooseInPanel(play, index);
    }
};

TEST_F(SpecialKinds, ResearchAddsToAnAirStrikeOnceHoweverOftenItIsRead) {
    begin({AirStrike}, 3);
    auto& strike = special<SpecialAirStrike>(AirStrike);
    // A further reset after begin: additions laid on the previous result, not on the base value,
    // would make the count too high here.
    strike.Reset();
    // Level 3 is two steps above level 1, hence twice the addition: a base of 5 with an addition
    // of 2 would give 9.
    const auto gain = [](const char* name) { return 2 * XMLTest::GetFloat("specialAirStrike", name); };
    EXPECT_EQ(strike.countOfShots, XMLTest::GetFloat("specialAirStrike", "CountOfShots") + gain("CountOfShotsAdd"));

    const Unit hit = putDummy(kTank, {-60, 330});
    const Unit spared = putDummy(kTank, {130, 330});
    use(0, {{-90, 330}});
    play.run(2);
    // The tank 30 units from the mark loses exactly one hit's worth, and the one 220 units away
    // loses nothing.
    EXPECT_FLOAT_EQ(lifeLost(hit), XMLTest::GetFloat("weaponAirStrike", "Power") + gain("PowerAdd"));
    EXPECT_EQ(lifeLost(spared), 0);
}

TEST_F(SpecialKinds, TheAtomicBombKillsEverythingInAFlashAndLeavesItsSlot) {
    begin({AtomicBomb});
    const float light = LightController::CurrentIntensity();
    const std::vector units{putDummy(kSoldier, {150, -200}), putDummy(kTank, {-150, 380}), putDummy(kDrone, {0, -200})};
    const auto torso = putTorso({100, 400});
    use(0, {{0, 250}});
    EXPECT_FALSE(SpecialsLogic::instance->hotsSpecials[0].Chosen());

    // The first rise in light starts the clock for the checks below: nobody is gone at 0.55
    // seconds, all are at 0.97, and at 1.67 the light is back to exactly what it was.
    play.runUntil([&] { return LightController::CurrentIntensity() > light; }, 3);
    play.run(0.55);
    EXPECT_TRUE(std::ranges::none_of(units, isGone));
    play.run(0.42);
    EXPECT_TRUE(std::ranges::all_of(units, isGone));
    EXPECT_FALSE(torso);
    EXPECT_NEAR(LightController::CurrentIntensity(), 16, 1);
    play.run(0.7);
    EXPECT_EQ(LightController::CurrentIntensity(), light);
}

TEST_F(SpecialKinds, TheAtomicFlashDoesNotBringBackTheDarkOfAShieldThatHasEnded) {
    begin({Shield, AtomicBomb});
    use(0);
    play.run(special(Shield).timeToExist - 1.2);
    useFromPanel(AtomicBomb);
    placeMarks(play, {{0, 400}});
    confirmAim(play);
    play.step(2);
    // Ends the shield by hand two frames after the bomb is confirmed. A flash that restored the
    // intensity it found at launch would put the shield's dark back for good; the check wants the
    // location's own intensity.
    special(Shield).OnTurnOff();
    play.run(6);
    EXPECT_EQ(LightController::CurrentIntensity(), LightController::GetIntensityForLocation());
}

TEST_F(SpecialKinds, AMineLetsFlyersPassAndGoesOffOnceUnderAWalkerOrATorso) {
    begin({Mines});
    use(0, {{-100, 300}, {100, -100}});
    const auto mines = all<MineScript>();
    ASSERT_EQ(mines.size(), 2);
    const Unit drone = putDummy(kDrone, {-100, 300});
    // Lifts the drone to height 10 straight above the first mine, which must still be buried after
    // a second.
    drone->SetPosition({-100, 10, 300});
    play.run(1);
    EXPECT_LT(mines[0]->object().position().y, 0);
    drone->object().destroy();

    const float power = mines[0]->damage;
    // Both tanks stand 25 units from the first mine and each loses its damage once, so the blast
    // reaches both and does not repeat for the second walker. The torso is 20 units from the other
    // mine.
    const std::vector tanks{putDummy(kTank, {-125, 300}), putDummy(kTank, {-75, 300})};
    const auto torso = putTorso({100, -120});
    play.run(2);
    for (const Unit& tank : tanks) EXPECT_EQ(lifeLost(tank), power);
    EXPECT_FALSE(torso);
    EXPECT_TRUE(all<MineScript>().empty());
}

TEST_F(SpecialKinds, AToxicPoolEatsByTheSecondAndThenDriesUp) {
    begin({ToxicBomb});
    const Unit tank = putDummy(kTank, {-60, 340});
    use(0, {{-105, 340}});
    play.run(1.5);
    const auto pool = all<WeaponToxicBomb>().at(0);
    // Measured once the pool is at work, which keeps the bomb's landing out of the two seconds
    // counted below.
    const float before = tank->Life();
    play.run(2);
    EXPECT_NEAR(before - tank->Life(), 2 * pool->damage, 2);

    play.run(pool->existTime);
    EXPECT_FALSE(pool);
    play.runUntil([] { return !engine::sceneRoot().findChild("ToxicPool"); }, 5);
}

TEST_F(SpecialKinds, TheQuakeHurtsGroundMachinesByTheLevelAndLetsAShockedSoldierRise) {
    constexpr int kLevel = 4;
    begin({EarthQuake}, 1, kLevel);
    const Unit tank = putDummy(kTank, {-100, 380});
    const Unit drone = putDummy(kDrone, {100, 380});
    const Unit brawler = putDummy("Units/Unit/Brawler", {100, -150});
    const Unit soldier = putDummy(kSoldier, {-60, -100});
    auto& quake = special<SpecialEarthQuake>(EarthQuake);
    use(0);
    // The hold starts half a second before the quake ends and lasts 0.8, so it reaches 0.3 seconds
    // past the end.
    play.run(quake.timeToExist - 0.5);
    holdOn(play, soldier->object(), 0.8);

    EXPECT_FALSE(quake.exist);
    // The damage is per second and grows with the battle's level: at level 4 the tank loses four
    // times Damage() for each second of the quake.
    EXPECT_NEAR(lifeLost(tank), quake.Damage() * kLevel * quake.timeToExist, 1);
    EXPECT_EQ(lifeLost(drone) + lifeLost(brawler), 0);
    play.runUntil([&] { return soldier->state == AiControll::States::Searching && !soldier->isEarthQuaked; }, 6);
}

TEST_F(SpecialKinds, TheQuakeLeavesAloneASoldierThatIsHeld) {
    begin({EarthQuake});
    const Unit held = putDummy(kSoldier, {-60, -100});
    const Unit tank = putDummy(kTank, {-100, 380});
    ASSERT_TRUE(hurt::grab(held));
    use(0);
    play.run(2);
    EXPECT_FALSE(held->isEarthQuaked);
    EXPECT_EQ(lifeLost(held), 0);
    EXPECT_GT(lifeLost(tank), 0);
}

TEST_F(SpecialKinds, AQuakeShakesOnOverTheVictoryScreenAndNotIntoTheNextBattle) {
    begin({EarthQuake});
    // The waits up to the check under the victory screen come to about 24 seconds at most, so a
    // quake of 60 cannot have run out by itself.
    special(EarthQuake).timeToExist = 60;
    use(0);
    play.run(1);
    for (const auto& unit : all<AiControll>()) unit->object().destroy();
    play.step();
    Level::instance->ZeroMonsters();
    ASSERT_TRUE(Level::instance->IsWon());
    play.run(2);
    EXPECT_TRUE(SpecialEarthQuake::IsActive() && special<SpecialEarthQuake>(EarthQuake).Quaking());
    EXPECT_FALSE(special(EarthQuake).exist) << "the battle doesn't count it as running";

    play.runUntil([] { return isShowing("VictoryCanvas/NextButton"); }, 20);
    play.run(1);
    EXPECT_TRUE(SpecialEarthQuake::IsActive()) << "the field's clear under the victory screen leaves it running";

    tap(play, "VictoryCanvas/NextButton");
    awaitHub(play);
    startBattle(play, {.quiet = true});
    EXPECT_FALSE(SpecialEarthQuake::IsActive());
    EXPECT_FALSE(special<SpecialEarthQuake>(EarthQuake).Quaking());
}

TEST_F(SpecialKinds, InSlowedTimeTheCameraStopsShakingWithTheQuake) {
    begin({EarthQuake, TimeSlow});
    special(TimeSlow).timeToExist = 60;
    use(1);
    ASSERT_LT(engine::timeScale(), 1);
    useFromPanel(EarthQuake);
    const engine::SceneObject& camera = CameraQuake::instance->object();
    // Adds up the camera's movement frame by frame, at 60 frames to a second. Comparing start and
    // end alone could miss a shake, which swings back towards where it began.
    const auto travel = [&](double seconds) {
        float path = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const glm::vec3 before = camera.position();
            play.step();
            path += glm::length(camera.position() - before);
        }
        return path;
    };
    const float shaking = travel(1);
    play.runUntil([] { return !SpecialEarthQuake::IsActive(); }, special(EarthQuake).timeToExist + 1);
    play.run(3);  // The camera eases back.
    EXPECT_LT(travel(1), 0.05f * shaking);
}

TEST_F(SpecialKinds, TheWallHoldsWhatIsInReachAndLetsGoAtItsEnd) {
    begin({ElectroWall});
    auto& wall = special<SpecialElectroWall>(ElectroWall);
    // The two soldiers stand 5 units either side of the reach's edge at z = 100 +
    // distanseToAttack.
    const Unit near = putDummy(kSoldier, {-100, 95 + wall.distanseToAttack});
    const Unit far = putDummy(kSoldier, {100, 105 + wall.distanseToAttack});
    const auto torso = putTorso({120, 20});
    use(0);
    play.run(2);
    const auto& posts = tower().wall->get<WallScript>()->stolbs;
    const std::size_t spans = posts.size() - 1;
    const auto bolts = all<ElectrowallLightning>();
    // Three bolts to each gap between posts, one at each height listed below, and one more for the
    // soldier in reach: 5 posts would make 4 spans and 13 bolts.
    EXPECT_EQ(bolts.size(), 3 * spans + 1);
    // True if a bolt starts in line with a post, to within 0.01 in x and z, at 5, 15 or 25 above
    // it.
    const auto standsOnAPost = [&](glm::vec3 start) {
        return std::ranges::any_of(posts, [&](const auto& post) {
            const glm::vec3 above = start - post->position();
            return glm::length(glm::vec2(above.x, above.z)) < 0.01f &&
                   std::ranges::any_of(
                       std::array{5.0f, 15.0f, 25.0f},
                       [&](float height) { return std::abs(above.y - height) < 0.01f; });
        });
    };
    for (const auto& bolt : bolts) {
        if (bolt->TargetAi())
            EXPECT_FLOAT_EQ(bolt->Position().y, 5) << "where it leaves the wall";
        else
            EXPECT_TRUE(standsOnAPost(bolt->Position()));
    }
    EXPECT_NEAR(lifeLost(near), 2 * CommonResources::instance->lightning->damage, 5);
    EXPECT_EQ(lifeLost(far), 0);
    EXPECT_FALSE(torso);

    play.run(wall.timeToExist);
    EXPECT_TRUE(all<ElectrowallLightning>().empty());
    EXPECT_FALSE(near->IsHittedByLightning());
    play.runUntil([&] { return near->state == AiControll::States::Searching; }, 5);
}

TEST_F(SpecialKinds, TheFrostCatchesNewcomersHidesForThePanelAndMeltsOnTime) {
    begin({Freeze}, 3);
    use(0);
    // Taken right after the use, when the frost is the last plane in the list; a later lookup
    // could return another plane.
    const auto frost = all<GUIPlaneController>().back();
    const Unit newcomer = putUnit(kSoldier, {0, 400});
    play.run(3.2);
    EXPECT_TRUE(newcomer->IsFrozen());

    openPausePanel(play);
    EXPECT_EQ(frost->Alpha(), 0);
    tap(play, "TopBar/PauseButton");
    EXPECT_EQ(frost->Alpha(), 1);

    // 3.2 seconds have gone by and the panel stopped time, so this leaves half a second of frost,
    // with the plane partly faded. The next 0.7 end 0.2 seconds past it.
    play.run(special<SpecialFreeze>(Freeze).freezeTime - 3.7);
    EXPECT_NEAR(frost->Alpha(), 0.45, 0.15);
    play.run(0.7);
    EXPECT_FALSE(frost || SpecialFreeze::IsActive());
}

TEST_F(SpecialKinds, ASecondFrostKeepsItsOwnTime) {
    begin({Freeze}, 5);
    auto& freeze = special<SpecialFreeze>(Freeze);
    const double half = freeze.freezeTime / 2;
    use(0);
    const auto frost = all<GUIPlaneController>().back();
    play.run(half);
    freeze.Reset();
    useFromPanel(Freeze);
    play.run(half + 0.5);  // The first one's time is over.

    EXPECT_TRUE(Level::instance->isFreezeSpecialWork);
    EXPECT_TRUE(isShowing("RunningSpecial"));
    openPausePanel(play);
    EXPECT_EQ(frost->Alpha(), 0);
    tap(play, "TopBar/PauseButton");
    EXPECT_EQ(frost->Alpha(), 1);
    const Unit newcomer = putUnit(kSoldier, {0, 400});
    play.run(3.1);
    EXPECT_TRUE(newcomer->IsFrozen());

    // The second frost's age comes to half + 0.5 + 3.1 + half - 3.5, which is 0.1 seconds beyond
    // freezeTime, so everything has to be over almost at once.
    play.run(half - 3.5);
    EXPECT_FALSE(Level::instance->isFreezeSpecialWork || frost || SpecialFreeze::IsActive());
}

TEST_F(SpecialKinds, AShieldThatEndsInSlowedTimeClosesItsFieldAndGivesTheLightBack) {
    begin({Shield, TimeSlow}, 1);
    special(TimeSlow).timeToExist = 30;
    use(1);
    const float slowed = engine::timeScale();
    useFromPanel(Shield);
    // Closing the panel has to bring back the slowed scale, not the normal 1.
    EXPECT_EQ(engine::timeScale(), slowed);
    play.run(special(Shield).timeToExist + 0.5);

    EXPECT_FALSE(special(Shield).exist || Level::instance->isShieldSpecialWork);
    // Run counts unslowed seconds, while the field closes in slowed ones: at a scale of 0.5, three
    // of its seconds take six.
    play.run(3 / slowed);
    EXPECT_FALSE(all<ForceFieldView>().front()->isRunning());
    EXPECT_EQ(LightController::CurrentIntensity(), LightController::GetIntensityForLocation());
}

TEST_F(SpecialKinds, TheStormSeizesItsCountInTurnAndKillsThemTogether) {
    begin({Storm});
    // Four turns for five units: the second unit dies after the storm has started and uses up a
    // turn, so three bolts appear and the last unit is left alone.
    special<SpecialStorm>(Storm).countOfHittedUnits = 4;
    const std::vector units{putDummy(kTank, {-150, 380}), putDummy(kSoldier, {-80, 380}), putDummy(kDrone, {0, -200}),
                            putDummy(kSoldier, {80, 380}), putDummy(kSoldier, {150, 380})};
    use(0);
    units[1]->Death();
    play.run(0.6);
    EXPECT_TRUE(all<ArkonStormLightning>().empty());
    play.run(0.43);
    EXPECT_EQ(all<ArkonStormLightning>().size(), 3) << "the dead one costs a turn";
    EXPECT_FALSE(isGone(units[0]));

    play.run(0.15);
    EXPECT_FALSE(special(Storm).exist);
    for (const int seized : {0, 2, 3}) EXPECT_TRUE(isGone(units[seized])) << seized;
    EXPECT_EQ(lifeLost(units[4]), 0);
}

TEST_F(SpecialKinds, TheStormBoltsTheHeldBurningAndMeltingWhoThenEndAsTheyWould) {
    begin({Storm});
    special<SpecialStorm>(Storm).countOfHittedUnits = 4;
    // The first three will be held, burning and melting; the fourth is left plain and is the one
    // who goes as soon as the storm ends.
    const std::vector units{putDummy(kSoldier, {-150, 380}), putDummy(kSoldier, {-50, 380}),
                            putDummy(kSoldier, {50, 380}), putDummy(kSoldier, {150, 380})};
    use(0);
    ASSERT_TRUE(hurt::grab(units[0]));
    hurt::ignite(units[1]);
    hurt::toxic(units[2], 0, 1);
    play.run(1.05);
    EXPECT_EQ(all<ArkonStormLightning>().size(), 4);

    play.run(0.1);
    EXPECT_FALSE(special(Storm).exist);
    EXPECT_TRUE(isGone(units[3]));
    EXPECT_EQ(all<ArkonStormLightning>().size(), 3) << "the dying keep theirs";
    // Letting go is what ends the held one, within two frames; the other two go by their own
    // deaths, and by then no bolt may be left.
    hurt::drop(units[0]);
    play.step(2);
    EXPECT_FALSE(units[0]);
    play.run(1.2);
    EXPECT_FALSE(units[2]) << "melted";
    play.runUntil([&] { return !units[1]; }, 3);
    play.step(2);
    EXPECT_TRUE(all<ArkonStormLightning>().empty());
}

TEST_F(SpecialKinds, ASoldierABlastHasKilledBurstsThoughTheStormSeizesHimFirst) {
    begin({Storm});
    const std::vector units{putDummy(kSoldier, {-100, 380}), putDummy(kSoldier, {100, 380})};
    use(0);
    play.runUntil([] { return !all<ArkonStormLightning>().empty(); }, 2);
    const auto seized = [](const Unit& unit) { return !unit->object().get<engine::Collider>()->enabled(); };
    // Which of the two is seized first is not relied on; the blast needs the one still free.
    const Unit blasted = seized(units[0]) ? units[1] : units[0];
    // Brings the blast close to the second seizure, so that the seizure falls between the
    // soldier's death and his burst.
    play.run(0.07);
    blasted->SetLife(1);
    hurt::blast(blasted, 0.9F, kPlentyOfLife);
    ASSERT_FALSE(blasted->IsLive());
    play.step(3);
    ASSERT_TRUE(seized(blasted)) << "before his burst";
    play.run(0.3);
    EXPECT_FALSE(blasted);
    for (const Unit& unit : units) EXPECT_TRUE(isGone(unit));
}

TEST_F(SpecialKinds, TheLaserEndsAStormAndItsOwnEndTakesTheBeamFromAHeldFinger) {
    begin({Storm, ArkonLaser});
    const Unit seized = putDummy(kSoldier, {0, 380});
    putDummy(kSoldier, {80, 380});
    use(0);
    play.runUntil([] { return !all<ArkonStormLightning>().empty(); }, 2);
    useFromPanel(ArkonLaser);
    EXPECT_TRUE(isGone(seized));
    EXPECT_TRUE(tower().specialWeaponActive);

    // The finger stays down to the end of the test, so the beam has to vanish because the laser's
    // time is up and not because the touch ended.
    play.fingerDown(screenPointOf(glm::vec3(0, 0, -100)));
    play.step(2);
    EXPECT_EQ(all<WeaponLaser>().size(), 1);
    play.run(special(ArkonLaser).timeToExist + 0.2);
    EXPECT_TRUE(all<WeaponLaser>().empty());
}

TEST_F(SpecialKinds, AStormThatEndsUnderTheLaserLeavesTheTowerToTheLaser) {
    begin({ArkonLaser, Storm});
    putDummy(kSoldier, {0, 380});
    use(0);
    useFromPanel(Storm);
    play.runUntil([] { return !special(Storm).exist; }, 3);
    play.step(2);
    EXPECT_TRUE(special(ArkonLaser).exist);
    EXPECT_TRUE(tower().specialWeaponActive);
    // The glow is compared by address: the tower must still wear the laser's own material after
    // the storm has ended.
    EXPECT_EQ(tower().ArkonGlowEffect->sharedMaterial().get(),
              WeaponChanger::instance->glowEffects[WeaponChanger::LaserGlow].get());
}

TEST_F(SpecialKinds, SlowedTimeThatEndsInAPauseDoesNotComeBack) {
    begin({TimeSlow});
    use(0);
    GUIMain::SetPause();
    // Ends the slowed time while the game is paused: the scale must stay 0 now and become 1 on
    // resuming, not the slowed value from before the pause.
    special(TimeSlow).Clear();
    EXPECT_EQ(engine::timeScale(), 0);
    GUIMain::SetUnPause();
    EXPECT_EQ(engine::timeScale(), 1);
}

TEST_F(SpecialKinds, TheDevelopersButtonsAreOffInTheGameAndFireWhateverTheStateWhenOn) {
    begin({});
    struct DebugButton {
        int special;
        glm::vec2 middle;  ///< Pixels from the top-left corner.
    };
    const std::array buttons{DebugButton{ElectroWall, {350, 150}}, DebugButton{Freeze, {250, 150}},
                             DebugButton{Storm, {350, 250}}};
    const auto tapOn = [&](glm::vec2 middle) {
        // Tap positions count y from the bottom, the buttons' places from the top: at a height of
        // 768, 150 becomes 618.
        play.tap({middle.x, static_cast<float>(engine::device().height) - middle.y});
        play.step();
    };
    for (const DebugButton& button : buttons) tapOn(button.middle);
    EXPECT_EQ(tower().usedSpecials, 0);

    for (int used = 1; const DebugButton& button : buttons) {
        Special& cheat = SpecialsLogic::At(button.special);
        // Each special is switched on just for its own tap, and begin was given none, so a use can
        // come from its button alone.
        cheat.setEnabled(true);
        tapOn(button.middle);
        cheat.setEnabled(false);
        EXPECT_EQ(tower().usedSpecials, used++) << cheat.specialName;
    }
    EXPECT_TRUE(special(ElectroWall).exist);
    EXPECT_TRUE(SpecialFreeze::IsActive());
}

}  // namespace
