/*
 * Checks the soldiers who harm the tower from a distance with grenades, missiles, flames or bursts
 * of fire. The tests follow an attack from its launch to the harm it does, then look at what
 * happens when the ammunition runs out or a blow interrupts it. Many of them also count shots and
 * sound sources, since neither may stay behind once the attack or the soldier is over.
 */
#include <fmt/format.h>

#include "SoldierGround.h"
#include "core/Tags.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "units/soldiers/UnitFlamer.h"
#include "units/soldiers/UnitGrenade.h"
#include "units/soldiers/UnitGrenadeWeapon.h"
#include "units/soldiers/UnitMissiler.h"
#include "units/soldiers/UnitMissilerWeapon.h"
#include "units/soldiers/UnitSubgunner.h"

namespace {

using namespace arkon;
using namespace harness;
using RangedSoldier = SoldierGround;

// Looks through the whole tree, because a child system can be emitting while the one at the top is
// not.
bool emits(const engine::ParticleSystem& flame) {
    return std::ranges::any_of(flame.object().getAllInTree<engine::ParticleSystem>(),
                               [](const auto& system) { return system->isEmitting(); });
}

// Searches from the scene root, so that it also finds shots that don't hang on a soldier.
std::size_t shotsInScene() {
    return engine::sceneRoot().getAllInTree<SoldierShot>().size();
}

std::size_t soundsOf(const Unit& unit) {
    return unit->object().getAllInTree<AudioSourceRK>().size();
}

TEST_F(RangedSoldier, TheGrenadierThrowsFromAfarComesNearerAndRunsAwayEmptyHanded) {
    const auto unit = putOut<UnitGrenade>(kGrenadier, 300);
    // Two grenades are what the loop below uses up, so that he runs away right after it.
    unit->shots = 2;
    play.runUntil([&] { return unit->weapon->Ready(); }, 5);
    // The height is taken at the moment of the throw. Half a second later the grenade should be 50
    // units above it.
    const float hand = unit->weapon->Position().y;
    play.run(0.5);
    EXPECT_NEAR(unit->weapon->Position().y, hand + 50, 2);

    // The first grenade flies from 1.8 times his attack distance. For the second he has to come up
    // to the attack distance itself.
    for (const float range : {1.8f * unit->distanceAttack, unit->distanceAttack}) {
        EXPECT_EQ(awaitHit(), unit->damage);
        EXPECT_NEAR(rangeOf(unit), range, 3);
    }
    secondsUntilGone(unit);
    EXPECT_EQ(level().runAways, 1);
    EXPECT_EQ(shotsInScene(), 0U);
}

TEST_F(RangedSoldier, TheMissilerFiresWhatHeHasWithoutTheAuraAndRunsAway) {
    const auto unit = putOut<UnitMissiler>(kMissiler, 200);
    unit->shot = 2;
    // The hits below are compared with the plain `damage` field, so this effect must not add to
    // them.
    unit->AddEffect(100, 2, engine::createObject("Aura"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(awaitHit(), unit->damage);
        EXPECT_NEAR(unit->weapon->Position().z, kWallZ, 15);
    }
    // Both missiles are spent by now, so three more seconds must bring no harm.
    EXPECT_EQ(towerDamageIn(3), 0);
    EXPECT_EQ(unit->state, States::RunAway);
    secondsUntilGone(unit);
    EXPECT_EQ(shotsInScene(), 0U);
}

TEST_F(RangedSoldier, AShotInTheAirOutlivesItsSoldierOrWaitsForHimToGetUp) {
    for (const std::string_view kind : {kGrenadier, kMissiler}) {
        SCOPED_TRACE(kind);
        const Unit unit = putOut(kind, 140);
        // This one reference serves both launches: the shot has to survive its first hit to be
        // thrown again, and it disappears after the second, when its soldier is dead.
        const auto shot = unit->object().getInTree<SoldierShot>();
        // A copy, as the unit may be gone when the second hit is compared.
        const float damage = unit->damage;
        const auto awaitLaunch = [&] { play.runUntil([&] { return shot->Ready(); }, 12); };

        awaitLaunch();
        // The blow lands while the shot is in the air. It must not stop the shot or change its
        // damage.
        hurt::hit(unit, 1);
        EXPECT_EQ(awaitHit(), damage);

        awaitLaunch();
        hurt::hit(unit, kLethal);
        EXPECT_EQ(awaitHit(), damage);
        EXPECT_FALSE(shot);
    }
}

TEST_F(RangedSoldier, TheFlamerBurnsByTheSecondInBursts) {
    const auto unit = putOut<UnitFlamer>(kFlamer, 90);
    // For the flamer `Damage()` is harm per second, so 1.5 s of flames cost the tower 1.5 times as
    // much.
    EXPECT_NEAR(towerDamageIn(1.5), 1.5f * unit->Damage(), 0.2f);
    EXPECT_TRUE(unit->shotParticles->isAlive());

    play.runUntil([&] { return unit->state == States::Idle; }, 4.6);
    // This ends 0.1 s before the pause does. The window of 0.3 s further down then reaches 0.2 s
    // into the next burst.
    EXPECT_EQ(towerDamageIn(unit->waitBeforeAttacks - 0.1), 0);
    EXPECT_FALSE(unit->shotParticles->isAlive());
    EXPECT_EQ(soundsOf(unit), 0U);
    EXPECT_GT(towerDamageIn(0.3), 0);
    EXPECT_EQ(soundsOf(unit), 1U);
}

TEST_F(RangedSoldier, EveryBlowShutsFlameAndGun) {
    // The wrappers give all blows one signature. The melt has to stay last, because the loop
    // recognizes it by its place.
    const std::function<void(Unit)> blows[]{
        [](Unit unit) { hurt::shock(unit, 1); },   [](Unit unit) { hurt::blast(unit, 0.9f, 1); },
        [](Unit unit) { hurt::freeze(unit, 1); },  [](Unit unit) { hurt::beginQuake(unit); },
        [](Unit unit) { hurt::grab(unit); },       [](Unit unit) { hurt::ignite(unit); },
        [](Unit unit) { hurt::toxic(unit, 0, 1); }};
    for (const std::string_view kind : {kFlamer, kGunner}) {
        // Taken by reference, since the address of `blow` gives its index in the array.
        for (const auto& blow : blows) {
            if (kind == kFlamer && &blow == std::end(blows) - 1) continue;  // A melt leaves his flames to him.
            SCOPED_TRACE(fmt::format("{}, blow {}", kind, &blow - blows));
            const Unit unit = putOut(kind, 90);
            awaitHit();
            // Brings him well into his burst, so that the blow has something to interrupt.
            play.run(0.3);
            blow(unit);
            if (const auto flamer = unit.as<UnitFlamer>()) {
                EXPECT_FALSE(flamer->shotParticles->isAlive());
            }
            EXPECT_EQ(towerDamageIn(1), 0);
            EXPECT_EQ(soundsOf(unit), 0U);
            // Takes him off the field's strength, or his attacks would count in the next round.
            unit->Death();
        }
    }
}

TEST_F(RangedSoldier, AMeltLeavesTheFlamerHisFlamesAndHisRoarEndsWithHim) {
    for (const States when : {States::Attacking, States::Idle}) {
        SCOPED_TRACE(static_cast<int>(when));
        const auto unit = putOut<UnitFlamer>(kFlamer, 90);
        awaitHit();
        play.runUntil([&] { return unit->state == when; }, 8);
        const bool jet = emits(*unit->shotParticles);
        const bool pilot = emits(*unit->shotIdleParticles);
        // In either state exactly one of the two flames is burning, which makes the comparison
        // after the melt meaningful.
        EXPECT_NE(jet, pilot);

        hurt::toxic(unit, 0, 1);
        play.run(1);
        // The melt takes longer than this second. The lines below use the unit, so the test can't
        // go on without it.
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->state, States::Dead);
        EXPECT_EQ(emits(*unit->shotParticles), jet);
        EXPECT_EQ(emits(*unit->shotIdleParticles), pilot);
        // He is gone 2.5 s after the melt began at the latest, and no sound in the scene may
        // outlive him.
        play.run(1.5);
        EXPECT_FALSE(unit);
        EXPECT_TRUE(engine::findAllWithTag(tags::kSound).empty());
    }
}

TEST_F(RangedSoldier, AShortBoltIsAQuickFallAndTheFlamerNeverCrawls) {
    const Unit unit = putOut(kFlamer, 250);
    hurt::chainLink(unit, 0.9f * unit->Life());
    // The fall plays at twice his usual clip speed. Once up he moves at full `speed`, although the
    // bolt was worth nine tenths of his life.
    EXPECT_FLOAT_EQ(unit->animations->speed("fallBack1"), 2 * unit->aniSpeed);
    play.runUntil([&] { return unit->state == States::Searching; }, 5);
    EXPECT_EQ(unit->CurrentSpeed(), unit->speed);
}

TEST_F(RangedSoldier, TheGunnerSpendsHisBurstsOnlyOnScreenAndThenRunsAway) {
    // At x = 600 he is off the screen, where six seconds pass without a shot or a loss of
    // ammunition.
    const auto unit = putOut<UnitSubgunner>(kGunner, 150, 600);
    unit->ammos = 2;
    EXPECT_EQ(towerDamageIn(6), 0);
    EXPECT_EQ(unit->ammos, 2);

    // Same distance from the wall, but now at the usual x, so being on screen is what lets him
    // fire.
    unit->SetPosition({-130, unit->Position().y, kWallZ + 150});
    play.runUntil([&] { return unit->state == States::RunAway; }, 15);
    // Seconds of fire in one burst: 2.1 runs of the attack clip at his own speed and 0.9 of the
    // sound's length.
    const float firingTime =
        2.1f * unit->animations->length("attack1") / unit->aniSpeed + 0.9f * unit->audioClips[0]->length();
    // Two bursts, with `Damage()` again as harm per second.
    EXPECT_NEAR(towerDamage(), 2 * firingTime * unit->Damage(), 0.3f);
    EXPECT_TRUE(engine::findAllWithTag(tags::kSound).empty());
}

TEST_F(RangedSoldier, NobodyAttacksFasterAfterTheShieldEnds) {
    for (const std::string_view kind : {kGrenadier, kMissiler, kGunner, kSwordsman}) {
        SCOPED_TRACE(kind);
        // Answers the harm done in 8 s after the shield contact has ended so many times. The unit
        // is then killed and given time to go, so that the next measurement starts on an empty
        // field.
        const auto damageAfter = [&](int endings) {
            const Unit unit = putOut(kind, 120);
            awaitHit();
            for (int i = 0; i < endings; ++i) {
                unit->EndSpecialShieldContact();
                play.run(0.1);
            }
            const float damage = towerDamageIn(8);
            unit->Death();
            play.run(1.5);
            return damage;
        };
        const float usual = damageAfter(1);
        // Four endings must do no more than one. The margin of 35 percent allows for an attack
        // that falls just inside or outside the 8 s.
        EXPECT_NEAR(damageAfter(4), usual, 0.35f * usual);
    }
}

}  // namespace
