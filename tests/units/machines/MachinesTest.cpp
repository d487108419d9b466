// The machines that keep to the ground.

#include <set>

#include "battle/tower/ArkonScript.h"
#include "content/weapons/Weapons.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "engine/audio/SoundClip.h"
#include "units/ProvingGround.h"
#include "units/infantry/UnitVandal.h"
#include "units/machines/UnitCyborg.h"
#include "units/machines/UnitRocketLauncher.h"
#include "units/machines/UnitTankToy.h"
#include "units/shots/BreaksOnWall.h"
#include "units/shots/UnitRocketLauncherWeapon.h"

namespace {

using namespace arkon;
using namespace harness;

constexpr std::string_view kCart = "Units/Unit/UnitRocketLauncherNew";
constexpr std::string_view kTank = "Units/Unit/UnitTankToy";
constexpr std::string_view kCyborg = "Units/Unit/Cyborg";
constexpr float kLethal = 100000;

class Machines : public ProvingGround {
protected:
    /// Both on the screen, and inside the range of cart and tank.
    static inline const glm::vec2 kInRange{-120, 260};

    void awaitHit() {
        // Measured from the total at the call, so damage done earlier doesn't end the wait.
        const float before = towerDamage();
        play.runUntil([&] { return towerDamage() > before; }, 15);
    }

    engine::Ref<UnitRocketLauncherWeapon> launchRocket() {
        const Unit cart = put(kInRange, kCart);
        // Fetched while the cart exists; the cart goes with the launch, and the rocket flies on
        // under this reference.
        const auto rocket = cart.as<UnitRocketLauncher>()->weapon;
        play.runUntil([&] { return !cart; }, 5);
        return rocket;
    }

    void awaitFireUp(const Unit& cart) {
        play.runUntil([&] { return cart.as<UnitRocketLauncher>()->rocketFirePS->active(); }, 10);
    }
};

TEST_F(Machines, ABlastThatIsSurvivedHoldsTheStateMachineForASecondButNotTheWheels) {
    const Unit cyborg = put({-100, 440}, kCyborg);
    const float z = cyborg->Position().z;
    hurt::blast(cyborg, 0.5f, 1);
    // 0.9 and then another 0.2 look at it on either side of the full second, and in the first
    // stretch it must already have moved on by more than 20.
    play.run(0.9);
    EXPECT_TRUE(cyborg.as<UnitTech>()->IsDelayed());
    EXPECT_LT(cyborg->Position().z, z - 20);
    play.run(0.2);
    EXPECT_FALSE(cyborg.as<UnitTech>()->IsDelayed());
}

TEST_F(Machines, InTheSecondAfterASurvivedBlastItCanStillBeGrabbedOrFrozen) {
    arkon::ArkonScript::instance->lightningPreFab = content::force();
    for (const bool grabbed : {true, false}) {
        SCOPED_TRACE(grabbed ? "grabbed" : "frozen");
        const Unit tank = put(kInRange, kTank);
        // The tank is in the middle of its attacks when the blast comes, and it is grabbed or
        // frozen one step later, well within the delay.
        awaitHit();
        hurt::blast(tank, 0.5f, 1);
        play.step();
        if (grabbed) {
            play.fingerDown(screenPointOf(tank->object()));
        } else {
            hurt::freeze(tank, 3);
        }
        play.run(0.2);
        EXPECT_FALSE(tank->enabled());
        EXPECT_EQ(tank->state, grabbed ? States::Idle : States::Freeze);
        // The 4 seconds run past the end of the delay, which must not switch the tank on again.
        EXPECT_EQ(towerDamageIn(4), 0) << "neither carried nor in ice does it fire";
        EXPECT_FALSE(tank->enabled());
        if (grabbed) {
            EXPECT_EQ(tank->object().tag(), engine::kUntagged);
            play.fingerUp();
            play.step(2);
            EXPECT_FALSE(tank);
        } else {
            tank->Death();
            play.step();
        }
    }
}

TEST_F(Machines, AShatteredMachineBlastsItsNeighbourOnceAndPaysOnce) {
    const Unit tank = put({-100, 400}, kTank);
    const Unit neighbour = put({-70, 390}, kCyborg);
    // Read before the tank shatters. With a life of 100 and a blast of 30, one blast leaves the
    // neighbour 70; a second one would leave 40.
    const float blast = tank.as<UnitTech>()->explosionDamage;
    hurt::freeze(tank, 5);
    hurt::hit(tank, 1);
    play.run(0.5);
    EXPECT_FLOAT_EQ(neighbour->Life(), neighbour->lifeMax - blast);
    EXPECT_EQ(level().killsCount, 1);
}

// The rocket cart

TEST_F(Machines, TheCartLaunchesPaysAndLeavesItsCrewToFightOn) {
    const auto rocket = launchRocket();
    EXPECT_EQ(level().killsCount, 1);
    ASSERT_EQ(unitsOnField().size(), 2U);
    for (const Unit& pilot : unitsOnField()) EXPECT_EQ(pilot->state, States::Fall);

    const float damage = rocket->damage;
    play.runUntil([&] { return !rocket; }, 5);
    EXPECT_FLOAT_EQ(towerDamage(), damage) << "one hit, though it meets the wall before its time is up";
    // The rocket has had its one hit, so this one comes from the crew.
    awaitHit();
}

TEST_F(Machines, ABoltCallsTheLaunchOffAndPushesTheCartBack) {
    const Unit cart = put({-40, 440}, kCart);
    awaitFireUp(cart);
    const float z = cart->Position().z;
    holdOn(play, cart->object(), 1);
    play.run(2);
    // A launch takes the cart away with it, so a cart that is still here hasn't fired.
    ASSERT_TRUE(cart);
    EXPECT_GT(cart->Position().z, z + 50);
    EXPECT_EQ(towerDamage(), 0);
    awaitHit();
}

TEST_F(Machines, TheCrewGoesWithAKilledCartUnlessItHadFiredUp) {
    // The round that leaves pilots comes last, since nothing clears them away and the other round
    // expects none.
    for (const bool firedUp : {false, true}) {
        const Unit cart = put(kInRange, kCart);
        // Otherwise the cart's own blast could hurt the pilots who are to be counted.
        cart.as<UnitTech>()->explosionDamage = 0;
        if (firedUp) awaitFireUp(cart);
        hurt::hit(cart, kLethal);
        play.step(2);
        EXPECT_EQ(all<UnitVandal>().size(), firedUp ? 2U : 0U);
        for (const auto& pilot : all<UnitVandal>()) {
            EXPECT_TRUE(pilot->Skin()->isRunning());
            EXPECT_EQ(pilot->state, States::Fall);
        }
        EXPECT_TRUE(all<UnitRocketLauncherWeapon>().empty());
    }
}

TEST_F(Machines, AFingerShootsTheBigRocketDown) {
    const auto rocket = launchRocket();
    // With the crew dead, any damage to the tower would be the rocket's.
    for (const Unit& pilot : unitsOnField()) pilot->Death();
    holdOn(play, rocket->object(), 0.5);
    EXPECT_EQ(towerDamageIn(3), 0);
    EXPECT_FALSE(rocket);
}

TEST_F(Machines, ADroppedRocketThatIsLitAgainFliesStraightAtTheWall) {
    const auto rocket = launchRocket();
    for (const Unit& pilot : unitsOnField()) pilot->Death();
    // Drops the calls still scheduled from the launch, so the rocket falls until TriggerIn lights
    // it. At 0.25, just before the 0.3 is up, it has sunk by more than 3 and hardly moved in z.
    rocket->cancelCalls();
    const glm::vec3 start = rocket->Position();
    rocket->TriggerIn(0.3f);
    play.run(0.25);
    EXPECT_LT(rocket->Position().y, start.y - 3);
    EXPECT_NEAR(rocket->Position().z, start.z, 1);
    EXPECT_FLOAT_EQ(towerDamageIn(2), rocket->damage);
}

TEST_F(Machines, ARelitRocketRoarsUntilItBursts) {
    SoundRK::SetEnable(true);
    const auto rocket = launchRocket();
    for (const Unit& pilot : unitsOnField()) pilot->Death();
    rocket->cancelCalls();
    const std::string flight{rocket->audioClips[UnitRocketLauncherWeapon::Flight]->name()};
    const auto roars = [&] {
        return std::ranges::count_if(engine::findAllWithTag(tags::kSound),
                                     [&](const auto& sound) { return sound->name() == flight; });
    };
    // Longer than its sound, and up into the sky, where nothing stops it.
    rocket->time = 2 * rocket->audioClips[UnitRocketLauncherWeapon::Flight]->length();
    rocket->TriggerIn(0.3f);
    rocket->object().lookAt(rocket->Position() + engine::kUp);
    // The flight time runs from the relighting, 0.3 after the call. With a sound of 3 seconds,
    // time is 6: the rocket still flies at 6, 5.7 into a roar that has outlasted its clip, and at
    // 6.4 it has burst.
    play.run(rocket->time);
    EXPECT_TRUE(rocket);
    EXPECT_EQ(roars(), 1) << "the launch's own sound is over, the relit one roars on";
    play.run(0.4);
    EXPECT_EQ(roars(), 0);
}

// The toy tank

TEST_F(Machines, TheTanksDamageLandsASecondAfterEachShotAboutWhenItsShellDoes) {
    const Unit tank = putUnit(kTank, {-100, 560});
    play.runUntil([] { return !all<BreaksOnWall>().empty(); }, 15);
    EXPECT_TRUE(AiControll::IsSeeByMainCamera(tank->Position()));
    // Counted from the moment the shell appears, the hit falls between 0.7 and 1.3.
    EXPECT_EQ(towerDamageIn(0.7), 0);
    EXPECT_EQ(all<BreaksOnWall>().size(), 1U);
    EXPECT_FLOAT_EQ(towerDamageIn(0.6), tank->Damage());
    EXPECT_TRUE(all<BreaksOnWall>().empty());
    EXPECT_FLOAT_EQ(towerDamageIn(2 * tank->waitBeforeAttacks), 2 * tank->Damage());
}

TEST_F(Machines, ATankInterruptedWithAShellOnTheWayFiresAgain) {
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and the list wouldn't compile.
    for (const auto interrupt :
         {+[](Unit tank) { hurt::freeze(tank, 0); }, +[](Unit tank) { hurt::chainLink(tank, 1); }}) {
        const Unit tank = putUnit(kTank, kInRange);
        play.step(3);
        interrupt(tank);
        // Lets the shell already fired do its damage first, as awaitHit() would otherwise take
        // that for a new shot.
        play.run(1.5);
        awaitHit();
        tank->Death();
    }
}

TEST_F(Machines, AHeldTankNeitherMovesNorFires) {
    const Unit tank = put(kInRange, kTank);
    awaitHit();
    const glm::vec3 place = tank->Position();
    for (int step = 0; step < 50; ++step) {
        // A shock without damage, renewed every 0.1 for 5 seconds in all, is what holds the tank.
        hurt::shock(tank, 0);
        EXPECT_EQ(towerDamageIn(0.1), 0);
    }
    EXPECT_EQ(tank->Position(), place);
}

// The cyborg

TEST_F(Machines, TheCyborgLeapsAndThenDealsCombosOfTwoOrSixBlows) {
    const Unit cyborg = put({-120, 230}, kCyborg);
    play.runUntil([&] { return cyborg->state == States::Attacking; });
    const float z = cyborg->Position().z;
    EXPECT_FLOAT_EQ(towerDamageIn(1.1), 2 * cyborg->Damage());
    EXPECT_LT(cyborg->Position().z, z - 50);

    std::set<int> combos;
    for (int attack = 0; attack < 15; ++attack) {
        const float before = towerDamage();
        awaitHit();
        // A combo counts as over when 0.6 goes by without damage, so its blows must follow each
        // other faster than that, and the combos more slowly.
        while (towerDamageIn(0.6) > 0) {
        }
        // The total was read before the first blow, so that one is counted: a rise of 24 at 4 a
        // blow gives 6. The set keeps each size once, and both must turn up within the 15 attacks.
        combos.insert(engine::roundToInt((towerDamage() - before) / cyborg->Damage()));
    }
    EXPECT_EQ(combos, (std::set{2, 6}));
}

TEST_F(Machines, ABoltThrowsTheCyborgBackAndItReturnsWithALeap) {
    const Unit cyborg = put({-120, 230}, kCyborg);
    awaitHit();
    const float z = cyborg->Position().z;
    holdOn(play, cyborg->object(), 1);
    EXPECT_EQ(towerDamageIn(3.5), 0);
    // Thrown back by 35 to 55, it then has to come back to within 10 of where it stood for its
    // next hit.
    EXPECT_NEAR(cyborg->Position().z, z + 45, 10);
    awaitHit();
    EXPECT_LT(cyborg->Position().z, z + 10);
}

}  // namespace
