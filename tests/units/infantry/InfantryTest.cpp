/*
 * Checks foot soldiers, brawlers and rescuers through their attacks, injuries, deaths and remains,
 * in a quiet battle. Injuries are dealt directly through the hurt helpers, and then the game runs
 * until the effect should show. Where chance decides, a test uses many units or repeats itself
 * until it has seen enough. A unit reference turns false once its object is gone, which is how the
 * tests tell that a body has been cleared away.
 */
#include <algorithm>

#include "../ProvingGround.h"
#include "battle/effects/CommonResources.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "units/base/SelfDestruction.h"
#include "units/infantry/UnitVandalHelper.h"
#include "units/remains/DisolveJointLife.h"
#include "units/remains/Legs.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/UpperBody.h"

namespace {

using namespace arkon;
using namespace harness;
using FootSoldier = ProvingGround;

constexpr std::string_view kBrawler = "Units/Unit/Brawler";

float secondsPerBlow(const Unit& unit) {
    // A clip of 1.2 s played at speed 2 with a wait of 0.4 s makes one blow a second.
    return unit->animations->length("attack1") / unit->aniSpeed + unit->waitBeforeAttacks;
}

TEST_F(FootSoldier, KeepsOneAttackLoopWhenTheShieldEnds) {
    const Unit unit = putAtWall();
    for (int i = 0; i < 3; ++i) {
        // He is attacking already, so this must not start another loop beside the first. A second
        // loop would land extra blows within the five periods measured below, where exactly five
        // are due.
        unit->EndSpecialShieldContact();
        play.run(0.1);
    }
    EXPECT_EQ(towerDamageIn(5 * secondsPerBlow(unit)), 5 * unit->Damage());
}

TEST_F(FootSoldier, IsThrownBackByLightningAndComesOnAgain) {
    const Unit unit = put({-100, 200});
    hurt::shock(unit, 1);
    // Under the lightning he is held in place. Only the release throws him back, towards greater z
    // and away from the tower.
    const float heldAt = unit->Position().z;
    play.run(0.5);
    EXPECT_EQ(unit->Position().z, heldAt);

    hurt::release(unit);
    play.run(1.7);
    EXPECT_GT(unit->Position().z, heldAt + 50);
    EXPECT_TRUE(unit.as<Infantry>()->stunEffect->active());

    play.runUntil([&] { return unit->state == States::Searching; }, 1.5);
    EXPECT_FALSE(unit.as<Infantry>()->stunEffect->active());
    EXPECT_EQ(unit->CurrentSpeed(), unit->speed);
}

TEST_F(FootSoldier, BadlyHurtHeCrawlsOnOrRunsAwayUnpaid) {
    constexpr int kCount = 12;
    std::vector<Unit> units;
    units.reserve(kCount);
    for (int i = 0; i < kCount; ++i) units.push_back(putUnit(kSoldier, {-200 + 10 * i, 280}));
    play.step(20);
    for (const Unit& unit : units) hurt::chainLink(unit, 0.8f * unit->Life());
    play.run(3);

    const auto fleeing = std::ranges::count(units, States::RunAway, [](const Unit& unit) { return unit->state; });
    // Chance decides for each man, and both outcomes must occur. With even odds, twelve alike
    // would turn up about once in 2000 runs.
    EXPECT_TRUE(fleeing > 0 && fleeing < 12);
    for (const Unit& unit : units) EXPECT_TRUE(unit->animations->isPlaying("crawl"));
    // Time enough for those who flee to leave the field and for the crawlers to reach the tower.
    play.run(35);
    EXPECT_EQ(level().runAways, fleeing);
    EXPECT_EQ(level().killsCount, 0);
    EXPECT_GT(towerDamage(), 0);
}

TEST_F(FootSoldier, RecoversFromAnEarthquakeWhateverHitsHimMeanwhile) {
    const std::function<void(Unit)> interruptions[]{
        // The plain recovery, with nothing to interrupt it.
        [](Unit) {},
        [](Unit unit) { hurt::hit(unit, 1); },
        [](Unit unit) { hurt::chainLink(unit, 1); },
        [](Unit unit) { hurt::blast(unit, 0.9f, 1); },
        [](Unit unit) { hurt::freeze(unit, 0); },
    };
    for (const auto& interrupt : interruptions) {
        const Unit unit = put();
        hurt::beginQuake(unit);
        play.run(3);
        ASSERT_EQ(unit->state, States::Quakeed);
        hurt::endQuake(unit);
        // A moment later, so that the interruption meets him while he is still recovering.
        play.run(0.2);
        interrupt(unit);

        play.runUntil([&] { return unit->state == States::Searching; }, 5);
        EXPECT_FALSE(unit->isEarthQuaked);
        EXPECT_FALSE(unit.as<Infantry>()->stunEffect->active());
        // Removed without a death, so the next round starts without him.
        unit->object().destroy();
    }
}

TEST_F(FootSoldier, FrozenWhileAQuakeHoldsHimDownHeThawsBeforeHeGetsUp) {
    const Unit unit = put();
    hurt::beginQuake(unit);
    play.run(1);
    hurt::freeze(unit, 1);
    // The quake ends while he is frozen. That must not wake him: 2 s later the frost still has
    // him.
    hurt::endQuake(unit);
    play.run(2);
    EXPECT_EQ(unit->state, States::Freeze);
    EXPECT_FALSE(unit->enabled());

    play.runUntil([&] { return unit->state == States::Searching; }, 3);
    hurt::hit(unit, 1);
    play.runUntil([&] { return unit->state == States::Searching; }, 5);
}

TEST_F(FootSoldier, FrozenUnderTheLaserHeOnlyShatters) {
    for (const std::string_view kind : {kSoldier, kBrawler}) {
        // What the laser leaves behind varies from hit to hit, so one clean shatter would prove
        // little.
        for (int i = 0; i < 8; ++i) {
            const int kills = level().killsCount;
            const Unit unit = put({-100, 300}, kind);
            hurt::freeze(unit, 5);
            hurt::laser(unit);
            // The kill counts at once, before the game takes another step.
            EXPECT_EQ(level().killsCount, kills + 1);
            EXPECT_TRUE(all<Legs>().empty() && all<UpperBody>().empty() && all<RagDollScript>().empty());
        }
    }
}

TEST_F(FootSoldier, TheLaserSparesAFewSoldiersButNoBrawler) {
    const auto survivorsOf = [&](std::string_view kind) {
        constexpr int kCount = 120;
        std::vector<Unit> units;
        units.reserve(kCount);
        for (int i = 0; i < kCount; ++i) units.push_back(putUnit(kind, {-100, 340}));
        play.step(2);
        for (const Unit& unit : units) hurt::laser(unit);
        // By now the dead have been cleared away, so a reference that still holds is a survivor.
        play.run(3.6);
        return std::ranges::count_if(units, [](const Unit& unit) { return static_cast<bool>(unit); });
    };
    EXPECT_EQ(survivorsOf(kBrawler), 0);
    const auto spared = survivorsOf(kSoldier);
    // Fewer than 16 of 120 is at most one in eight. If one in twenty were spared, about six would
    // be left, and none at all only about twice in 1000 runs.
    EXPECT_TRUE(spared > 0 && spared < 16) << spared;
}

TEST_F(FootSoldier, ATorsoLeftBehindTakesTheSizeThatItsCauseGives) {
    const glm::vec3 templateSize = CommonResources::instance->body->localScale();
    using Check = std::function<void(glm::vec3 torso, glm::vec3 soldier, bool withLegs)>;
    const auto expectTorsos = [&](std::string_view kind, const std::function<void(const Unit&)>& hurtHim,
                                  const Check& check) {
        int torsos = 0;
        // Not every hit leaves a torso, so units are used up until four have been seen, or a
        // hundred are spent.
        for (int i = 0; i < 100 && torsos < 4; ++i) {
            const Unit unit = put({-100, 300}, kind);
            // Size and leg count are taken before the hit, since the unit may not outlast it. Legs
            // from earlier rounds can still lie about, so only a rise in their number tells that
            // this hit left some.
            const glm::vec3 own = unit->object().worldScale();
            const std::size_t legs = all<Legs>().size();
            hurtHim(unit);
            for (const auto& torso : all<UpperBody>()) {
                check(torso->object().localScale(), own, all<Legs>().size() > legs);
                // Otherwise the next round would find it again and measure it against another
                // soldier.
                torso->object().destroy();
                ++torsos;
            }
            play.step();
        }
        // Without a torso the checks above would not have run at all, and the test would pass for
        // nothing.
        EXPECT_GT(torsos, 0) << kind;
    };
    const auto blast = [](const Unit& unit) { hurt::blast(unit, 0.65f, 2 * unit->Life()); };
    const auto laser = [](const Unit& unit) { hurt::laser(unit); };
    const auto same = [](glm::vec3 size, glm::vec3 expected) { EXPECT_LT(glm::distance(size, expected), 1e-4f); };

    // If the soldier were as large as the template, the laser check below couldn't tell which size
    // was used.
    ASSERT_GT(glm::distance(templateSize, put()->object().worldScale()), 0.01f);
    // The blast adds 0.2 on each axis: a soldier of scale 1 leaves a torso of 1.2.
    expectTorsos(kSoldier, blast, [&](glm::vec3 torso, glm::vec3 soldier, bool) { same(torso, soldier + 0.2f); });
    expectTorsos(kSoldier, laser, [&](glm::vec3 torso, glm::vec3 soldier, bool withLegs) {
        // With legs left behind the torso keeps the soldier's size, without them it has the
        // template's.
        same(torso, withLegs ? soldier : templateSize);
    });
    for (const auto& hurtHim : {std::function<void(const Unit&)>(blast), std::function<void(const Unit&)>(laser)}) {
        expectTorsos(kBrawler, hurtHim, [&](glm::vec3 torso, glm::vec3 soldier, bool) { same(torso, soldier); });
    }
}

TEST_F(FootSoldier, MeltingHeStopsFightingPaysAtTheEndAndIsNoEscape) {
    const Unit unit = putAtWall();
    play.run(unit->waitBeforeAttacks + 0.2);
    // Melting takes him below the ground, which IsOffField counts as outside. This check comes due
    // while he sinks, and must not book him as a runaway.
    unit->object().get<SelfDestruction>()->DoCheckDelay(1);
    hurt::toxic(unit, 0, 1);
    unit->object().setTag(tags::kUnit);  // As the pool's other contact in the same step saw him.
    hurt::toxic(unit, 0, 1);
    hurt::blast(unit, 0.9f, 1);

    EXPECT_EQ(towerDamageIn(1.9), 0);
    EXPECT_LT(unit->Position().y, -80);
    // Not paid yet at 1.9 s. The single kill comes when he vanishes, within the next 0.3 s,
    // however often he was hit meanwhile.
    EXPECT_EQ(level().killsCount, 0);
    play.run(0.3);
    EXPECT_FALSE(unit);
    EXPECT_EQ(level().killsCount, 1);
    EXPECT_EQ(level().runAways, 0);
}

TEST_F(FootSoldier, AtAPoolsEdgeHeDissolvesIntoATorso) {
    const Unit unit = put();
    hurt::toxic(unit, 0.95f, 1);
    EXPECT_FALSE(unit->IsDead());
    // Read now, because the torso is compared with it after the soldier has dissolved.
    const float damage = unit->damage;
    hurt::toxic(unit, 0.905f, 1);
    EXPECT_EQ(all<DisolveJointLife>().size(), 1U);

    play.run(1.6);
    EXPECT_TRUE(all<DisolveJointLife>().empty());
    ASSERT_EQ(all<UpperBody>().size(), 1U);
    EXPECT_FALSE(all<UpperBody>()[0]->redBlood);
    EXPECT_EQ(all<UpperBody>()[0]->Damage(), damage);
}

TEST_F(FootSoldier, BurningHeDiesWithOrWithoutADeathViewAndStopsHitting) {
    for (const bool hasView : {true, false}) {
        const Unit unit = putAtWall();
        // Without a view to show, the burning must take the same course and the same time: still
        // there at 2.9 s, gone by 3.6 s.
        if (!hasView) unit->deathView = nullptr;
        hurt::ignite(unit);
        EXPECT_EQ(towerDamageIn(2.9), 0);
        EXPECT_TRUE(unit);
        play.run(0.7);
        EXPECT_FALSE(unit);
    }
    EXPECT_EQ(level().killsCount, 2);
}

TEST_F(FootSoldier, AShieldStopsTheSoldierButNotTheBrawler) {
    engine::SceneObject& shield = engine::createObject("Shield");
    shield.setTag(tags::kShield);
    shield.setLayer(layers::kWall);
    // The box spans x from -300 to 300 and z from 210 to 230, across both men's way from z 300.
    // The soldier must halt before its far face, and the brawler has to come out on the tower's
    // side.
    engine::addBoxCollider(shield, {600, 100, 20}, {0, 0, 220}).isTrigger = true;
    const Unit soldier = put();
    const Unit brawler = put({-150, 300}, kBrawler);
    play.run(5);
    EXPECT_GT(soldier->Position().z, 230);
    EXPECT_LT(brawler->Position().z, 140);
}

// Starts with a soldier held down by a quake who has called for help. The member initialiser puts
// him on the field before the constructor's body runs, and `at(0)` throws if no rescuer has come.
class Rescue : public ProvingGround {
protected:
    Rescue() {
        hurt::beginQuake(soldier);
        play.run(1);
        soldier.as<UnitVandal>()->CallHelp();
        rescuer = all<UnitVandalHelper>().at(0);
    }

    void awaitPickUp() {
        // Once picked up, the soldier's unit is gone and a ragdoll is dragged in its place, so the
        // lost reference marks the moment.
        play.runUntil([&] { return !soldier; }, 10);
    }

    Unit soldier = put();
    Unit rescuer;
};

TEST_F(Rescue, TheSoldierIsDraggedOffAndCountsAsRunAway) {
    EXPECT_EQ(rescuer->Position().z, level().playingBorder.zMax);
    awaitPickUp();
    play.run(2);
    ASSERT_EQ(all<RagDollScript>().size(), 1U);
    EXPECT_LT(glm::distance(all<RagDollScript>()[0]->object().position(), rescuer->Position()), 35);

    play.runUntil([&] { return !rescuer; }, 15);
    EXPECT_EQ(level().runAways, 1);
    EXPECT_EQ(level().killsCount, 0);
    // The body leaves together with its rescuer.
    EXPECT_TRUE(all<RagDollScript>().empty());
}

TEST_F(Rescue, ARescuerWhoseSoldierIsGoneTurnsBack) {
    play.run(1);
    soldier->Death();
    play.step(3);
    EXPECT_EQ(rescuer->state, States::RunAway);
    play.runUntil([&] { return !rescuer; }, 15);
}

TEST_F(Rescue, KilledOnTheWayHeLeavesTheSoldierToGetUp) {
    play.step(5);
    rescuer->Death();
    // Nothing here calls endQuake, yet with his rescuer dead the soldier has to be on his way
    // again.
    play.runUntil([&] { return soldier->state == States::Searching; }, 1.5);
}

TEST_F(Rescue, AnyHitKillsHimWhileHeCarriesAndTheBodyFades) {
    awaitPickUp();
    // Even a hit without damage is enough while he carries.
    hurt::hit(rescuer, 0);
    play.run(1);
    EXPECT_FALSE(rescuer);
    EXPECT_EQ(all<RagDollScript>().size(), 1U);
    play.run(4);
    EXPECT_TRUE(all<RagDollScript>().empty());
    // A soldier dropped on the way doesn't count as having escaped.
    EXPECT_EQ(level().runAways, 0);
}

}  // namespace
