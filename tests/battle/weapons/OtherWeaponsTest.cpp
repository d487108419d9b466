/*
 * Plays the tower's laser, force, sphere and glow weapons against dummies and soldiers through
 * simulated touches. A test builds a Range first, since the tower, the level and
 * WeaponChanger::instance are used through it, then fits a weapon prefab or buys the sphere.
 * Touches and elapsed time do the rest, and the outcome is read from life, energy, shots, splashes
 * and the level's counters.
 */
#include <gmock/gmock.h>

#include "battle/Range.h"
#include "battle/effects/LightningSparksControl.h"
#include "battle/weapons/WeaponChanger.h"
#include "content/weapons/Bolts.h"
#include "content/weapons/Weapons.h"
#include "core/save/Prefs.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "progression/skins/SkinMenu.h"

namespace arkon {
namespace {

// The flag is written before RefreshAccess so that the refresh can see it. A price of half the
// maximum makes 50 energy just enough for a sphere and 49 too little.
void buySphere() {
    Prefs::SetInt("upgradeSphereLightning", 1);
    WeaponChanger::instance->RefreshAccess();
    content::sphere()->percentMaxEnergy = 0.5f;
}

/// Leaves the third finger down, with this much energy for it.
void tripleTap(Range& range, glm::vec2 point, float energy = 100) {
    range.tap(point);
    range.tap(point);
    range.step();
    // Set after the first two taps, so that whatever they cost doesn't change what the third one
    // finds.
    Range::tower().energy = energy;
    range.fingerDown(point);
}

TEST(Laser, TakesAUnitsLifeAtOnceAndBurnsADefenceByTheSecond) {
    Range range;
    Range::tower().lightningPreFab = content::laser();
    const Dummy& unit = range.dummy(kLeft);
    const Dummy& defence = range.dummy(kRight, tags::kDefense);

    range.hold(Range::on(unit), 0.05);
    EXPECT_EQ(unit.life, 0);
    range.run(0.5);
    range.hold(Range::on(defence), 1);
    range.step(2);
    // Damage acts as a rate on a defence: one second of holding costs it one times damage, within
    // 5 percent. The unit above lost its whole life in 0.05 seconds.
    EXPECT_NEAR(defence.Lost(), content::laser()->damage, 0.05f * content::laser()->damage);
    EXPECT_EQ(Range::tower().energy, 100);
    // One hit for each hold, however many frames the beam stayed on its target.
    EXPECT_EQ(Range::level().hits, 2);
}

TEST(Force, CarriesASoldierAndThrowsHimToHisDeath) {
    Range range;
    Range::tower().lightningPreFab = content::force();
    const engine::Ref<AiControll> soldier = Range::soldier(kLeft);
    const auto doll = soldier->RagDoll();
    const glm::vec2 grip = Range::on(*soldier);
    range.fingerDown(grip);
    range.run(0.1);
    range.fingerMove(grip + glm::vec2(0, 150));
    range.step(2);
    EXPECT_GT(soldier->Position().y, 40);
    EXPECT_LT(glm::distance(harness::screenPointOf(soldier->Position()), grip + glm::vec2(0, 150)), 1);

    // Pulling the finger below the first grip must not press him into the ground, so his height
    // stops at 5. He is then lifted again, because the release has to happen high up for the fall
    // to kill.
    range.fingerMove(grip - glm::vec2(0, 150));
    range.step();
    EXPECT_EQ(soldier->Position().y, 5);
    range.fingerMove(grip + glm::vec2(0, 150));
    range.step(2);

    range.fingerUp();
    range.step(2);
    // A Ref turns false when its object is destroyed. The doll was fetched while the soldier
    // lived, so it can still be checked after him.
    EXPECT_FALSE(soldier);
    ASSERT_TRUE(doll);
    EXPECT_TRUE(doll->activeInScene());
    EXPECT_EQ(Range::level().killsCount, 1);
}

TEST(Force, LeavesAUnitWithoutARagDollInPlay) {
    Range range;
    Range::tower().lightningPreFab = content::force();
    // The first pass removes the doll before the touch, so the unit is never gripped and stays
    // enabled. The second removes it during the hold, when the unit is already disabled, and the
    // release must hand back its script, collider and tag.
    for (const bool losesItWhenHeld : {false, true}) {
        AiControll& unit = *Range::soldier(losesItWhenHeld ? kLeft : kRight);
        range.step();
        if (!losesItWhenHeld) unit.ragdoll = nullptr;
        range.fingerDown(Range::on(unit));
        range.run(0.1);
        EXPECT_EQ(unit.enabled(), !losesItWhenHeld);
        unit.ragdoll = nullptr;
        range.run(0.1);
        range.fingerUp();
        range.run(0.5);
        EXPECT_TRUE(unit.enabled());
        EXPECT_TRUE(unit.IsLive());
        EXPECT_GT(unit.CurrentSpeed(), 0);
        EXPECT_TRUE(unit.object().get<engine::Collider>()->enabled());
        EXPECT_EQ(unit.object().tag(), tags::kUnit);
    }
}

TEST(Sphere, ATripleTapLobsItInRealTimeForItsPrice) {
    Range range;
    buySphere();
    const Dummy& dummy = range.dummy(kLeft + glm::vec3(0, 0, -45));
    // Half speed separates the two clocks: a sphere that flew on game time would be far from its
    // target at the checks below.
    engine::setTimeScale(0.5f);
    tripleTap(range, harness::screenPointOf(kLeft), 50);
    range.fingerUp();
    EXPECT_EQ(Range::tower().energy, 0);

    range.run(0.33);
    // At 0.33 seconds the sphere is close but hasn't burst; 0.1 seconds later the dummy, 45 units
    // off the aim, has taken exactly one splash.
    ASSERT_EQ(Range::shots<WeaponSphere>().size(), 1U);
    EXPECT_LT(glm::distance(Range::shots<WeaponSphere>()[0]->object().position(), kLeft), 15);
    EXPECT_THAT(dummy.splashes, testing::IsEmpty());
    range.run(0.1);
    EXPECT_THAT(dummy.splashes, testing::ElementsAre(content::sphere()->damage));
    EXPECT_TRUE(WeaponSphere::IsAvailable());
}

TEST(Sphere, NeedsItsUpgradeItsPriceAndAClearSky) {
    Range range;
    const glm::vec2 point = harness::screenPointOf(kLeft);
    // Counts spheres in the air and bolts while the third finger is still down, then lifts it and
    // lets half a second pass so that the next call starts without a bolt.
    const auto fired = [&](float energy) {
        tripleTap(range, point, energy);
        const auto spheresAndBolts =
            std::pair<int, int>(Range::shots<WeaponSphere>().size(), Range::tower().lightningsCount);
        range.fingerUp();
        range.run(0.5);
        return spheresAndBolts;
    };
    EXPECT_EQ(fired(100), std::pair(0, 1));
    buySphere();
    EXPECT_EQ(fired(49), std::pair(0, 0));
    // A flight of 10 seconds outlasts the half second that fired waits. The next triple tap
    // therefore meets a sphere still in the air and gives a bolt instead: (1, 1).
    content::sphere()->time = 10;
    EXPECT_EQ(fired(100), std::pair(1, 0));
    EXPECT_EQ(fired(100), std::pair(1, 1));

    Level::ClearLevelObjects();
    range.step();
    EXPECT_TRUE(Range::shots().empty());
    EXPECT_TRUE(WeaponSphere::IsAvailable()) << "though it never burst";
}

TEST(WeaponChanger, FitsGlowAndSparksToTheSkin) {
    Range range;
    WeaponChanger& changer = *WeaponChanger::instance;
    // Reset comes after the skin change because it is what refits the glow to currentSkin.
    const auto dressedFor = [&](SkinNames skin) {
        SkinMenu::currentSkin = skin;
        changer.Reset();
        return std::pair(changer.glowEffects[WeaponChanger::FiringGlow]->color, WeaponChanger::CurrentSparks());
    };
    EXPECT_EQ(dressedFor(SkinNames::blackSkin),
              std::pair(content::kBoltColors.blackSkin, changer.sparksScale.blackSkin));
    EXPECT_EQ(dressedFor(SkinNames::redArmy), std::pair(content::kBoltColors.redArmy, changer.sparksScale.redArmy));
    // The purple skin has no look of its own and must fall back to the default pair.
    EXPECT_EQ(dressedFor(SkinNames::purpleSkin), dressedFor(SkinNames::defaultSkin));
}

}  // namespace
}  // namespace arkon
