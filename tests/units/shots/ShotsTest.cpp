/*
 * Takes shots and a jet pack out of loaded templates, puts them into the proving ground on their
 * own and checks when they appear, where they end and what they leave behind. The tests set fields
 * on the new instance, then let `play` pass the game time, so the checks depend on how much time
 * has run before them.
 */
#include "content/units/Machines.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "engine/physics/Body.h"
#include "units/ProvingGround.h"
#include "units/machines/UnitRocketman.h"
#include "units/remains/JetPackScript.h"
#include "units/shots/BreaksOnWall.h"
#include "units/shots/ProjectileGenerator.h"
#include "units/shots/UnitSiegeShot.h"

namespace {

using namespace arkon;
using namespace harness;

using Shots = ProvingGround;

TEST_F(Shots, AGeneratorFiresOneAfterEachDelayUntilItIsDestroyed) {
    const auto original = engine::templates().load("Units/Unit/UnitTankToy")->getInTree<ProjectileGenerator>();
    ProjectileGenerator& gun = engine::instantiate(*original, {.position = glm::vec3(0, 30, 300)});
    gun.projectilesCount = 3;
    gun.projectileSpeed = 5000;
    gun.delay = 0.2f;
    gun.StartProjectiles();
    // The checks fall at 0.15, 0.3 and 0.45 s. With a delay of 0.2 s the shots come at 0.2 and 0.4
    // s, so 0, 1 and 2 are out.
    for (const std::size_t fired : {0U, 1U, 2U}) {
        play.run(0.15);
        EXPECT_EQ(all<BreaksOnWall>().size(), fired);
    }
    // The third shot would be due at 0.6 s. The generator goes at 0.45 s, so the count must stay
    // at 2.
    gun.object().destroy();
    play.run(0.5);
    ASSERT_EQ(all<BreaksOnWall>().size(), 2U);
    EXPECT_NEAR(all<BreaksOnWall>().front()->object().get<engine::Body>()->velocity().z, 100, 1);
}

TEST_F(Shots, ASiegeShotFliesLevelToTheWallWhateverItIsAimedAt) {
    const engine::Ref shot(
        engine::instantiate(*content::siegeShot()->get<UnitSiegeShot>(), {.position = glm::vec3(-90, 40, -160)}));
    // Read now, because the shot no longer exists when the tower's damage is compared with it.
    const float damage = shot->damage;
    // The target lies far to the side and on the ground, yet the last position is expected at the
    // x and height of the start.
    shot->ShootToTarget({500, 0, -500});
    glm::vec3 last;
    play.runUntil([&] {
        if (shot) last = shot->Position();
        return !shot;
    });
    EXPECT_LT(glm::distance(last, {-90, 40, 100}), 8);
    EXPECT_FLOAT_EQ(towerDamage(), damage);
}

TEST_F(Shots, AJetPackEndsOnTheGroundOrInTheAirAndItsSoundsEndToo) {
    SoundRK::SetEnable(true);
    play.run(5);
    const std::size_t sounds = engine::findAllWithTag(tags::kSound).size();
    const auto man = engine::templates().load("Units/Unit/UnitRocketmanNew")->get<UnitRocketman>();
    const auto original = man->fireworksArr.front()->getInTree<JetPackScript>();
    // Turned by 180 degrees, the pack must be gone before its 0.6 s are over. The upright one is
    // still there at 0.5 s and gone at 0.7 s.
    for (const bool downward : {true, false}) {
        const engine::Ref pack(engine::instantiate(
            *original, {.position = glm::vec3(0, 25, 300), .rotation = engine::fromEuler({downward ? 180 : 0, 0, 0})}));
        pack->lifeTime = 0.6f;
        play.run(0.5);
        EXPECT_EQ(!pack, downward);
        play.run(0.2);
        EXPECT_FALSE(pack);
    }
    // The sounds outlast both packs for a moment, and within another second the count is back at
    // what it was before them.
    EXPECT_GT(engine::findAllWithTag(tags::kSound).size(), sounds);
    play.run(1);
    EXPECT_EQ(engine::findAllWithTag(tags::kSound).size(), sounds);
}

}  // namespace
