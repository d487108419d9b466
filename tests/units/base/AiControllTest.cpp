/*
 * Checks what enemies have in common, using foot soldiers in a quiet battle: growth with the
 * level, pay, frost, death, auras and the limits of the field. The cases act on a unit directly,
 * run the game for a chosen time and look at the outcome. Many of those times lie just before or
 * just after something should end, so changing one can empty a check of its meaning.
 */
#include <algorithm>

#include "../ProvingGround.h"
#include "battle/effects/Activator.h"
#include "battle/effects/IceExplosion.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "units/base/SelfDestruction.h"
#include "units/infantry/Infantry.h"
#include "units/remains/JointLife.h"
#include "units/remains/UnitVandalFlyAway.h"

namespace {

using namespace arkon;
using namespace harness;
using EnemyBase = ProvingGround;

TEST_F(EnemyBase, GrowsWithTheLevelOnce) {
    const Unit first = put();
    level().levelNumber = 11;
    const Unit later = put();
    later->DifficultyChanger();

    // Level 11 counts as ten steps, so a share of 0.05 would give 1.5 times the first unit's life.
    // The extra DifficultyChanger call above must not multiply it again.
    EXPECT_FLOAT_EQ(later->Life(), first->Life() * (1 + 10 * level().UnitsDifficultyLifeAddPercent()));
    EXPECT_FLOAT_EQ(later->lifeMax, later->Life());
    EXPECT_FLOAT_EQ(later->Damage(), first->Damage() * (1 + 10 * level().UnitsDifficultyDamagePercentAdd()));
}

TEST_F(EnemyBase, PaysOnceAndOnlyWhileTheBattleRuns) {
    const Unit unit = put();
    unit->Death();
    unit->Death();
    EXPECT_EQ(level().killsCount, 1);

    // Put while the level still runs, so that only the death falls outside the battle.
    const Unit late = put();
    level().setEnabled(false);
    late->Death();
    EXPECT_EQ(level().killsCount, 1);
}

TEST_F(EnemyBase, FreezesStillAndThawsAtFullPaceAfterTheLastFrost) {
    const Unit unit = put({-100, 400});
    const float aniSpeed = unit->AniSpeed();
    hurt::freeze(unit, 1);
    play.run(2.5);
    // The checks below come 3 s after this frost and 5.5 s after the first. One frost is over
    // within 4.3 s, so he is still frozen only because the second began the time anew.
    hurt::freeze(unit, 1);
    const glm::vec3 place = unit->Position();
    play.run(3);

    EXPECT_EQ(unit->Position(), place);
    EXPECT_EQ(all<IceExplosion>().size(), 1U);
    EXPECT_EQ(unit.as<Infantry>()->Skin()->materialCount(), 2U);
    EXPECT_FALSE(unit->IsVisible());

    play.run(1.3);
    EXPECT_EQ(unit->state, States::Searching);
    EXPECT_EQ(unit->CurrentSpeed(), unit->speed);
    // Compared with the pace from before both frosts: had the second one remembered the frozen
    // pace, it would show here.
    EXPECT_EQ(unit->AniSpeed(), aniSpeed);
    EXPECT_EQ(unit.as<Infantry>()->Skin()->materialCount(), 1U);
    EXPECT_TRUE(all<IceExplosion>().empty());
}

TEST_F(EnemyBase, DiesInItsDeathViewOrElseInThreeParts) {
    const auto partsOut = [] {
        return std::ranges::count_if(all<JointLife>(), [](const auto& part) { return part->rotate; });
    };
    const Unit flung = put({-100, 200});
    flung->chanceToFlyAway = 1;
    flung->DieAnimation(true);
    play.run(1);
    ASSERT_EQ(all<UnitVandalFlyAway>().size(), 1U);
    // He started at z 200, so he has flown at least 60 further out.
    EXPECT_GT(all<UnitVandalFlyAway>()[0]->object().position().z, 260) << "away from the tower";
    EXPECT_EQ(partsOut(), 0);

    const Unit burst = put();
    // The chance is certain here as well, so it is the `false` below that rules out the flight.
    burst->chanceToFlyAway = 1;
    burst->DieAnimation(false);
    EXPECT_EQ(partsOut(), 3);
    play.run(6);
    EXPECT_EQ(partsOut(), 0);
    EXPECT_TRUE(all<UnitVandalFlyAway>().empty());
}

TEST_F(EnemyBase, PushesTheBodyPartsThatLieAgainstIt) {
    const Unit unit = put();
    unit->Stop();
    unit->SetPosition({-100, 100, 300});
    // Standing still, lifted up and without a collider, the unit can't push the body by touch.
    // What moves it later is the explosion.
    unit->object().get<engine::Collider>()->setEnabled(false);
    const auto body = Activator::CreateObject("vandal", {0, 100, 0})->get<engine::Body>();
    play.step(2);
    body->object().setPosition(unit->Position() + glm::vec3(2, 0, 0));
    body->setVelocity({});
    play.step(2);
    ASSERT_NEAR(body->velocity().x, 0, 0.01);

    unit->ForceExplosion();
    play.step(2);
    EXPECT_GT(body->velocity().x, 1);
}

TEST_F(EnemyBase, ARenewedAuraKeepsItsViewAndLapsesFromTheRenewal) {
    const Unit unit = put();
    const std::size_t children = unit->object().children().size();
    const engine::SceneObject& view = engine::createObject("Aura");
    unit->AddEffect(1, 1.25f, view);
    play.run(0.8);
    unit->AddEffect(1, 2, view);
    // Now 1.6 s have passed. The first aura would have ended at 1 s, the renewed one lasts until
    // 1.8 s, and its factor 2 replaces 1.25 instead of multiplying it.
    play.run(0.8);
    EXPECT_EQ(unit->Damage(), 2 * unit->damage);
    EXPECT_EQ(unit->object().children().size(), children + 1);

    play.run(0.3);
    EXPECT_EQ(unit->Damage(), unit->damage);
    EXPECT_EQ(unit->object().children().size(), children);
}

TEST_F(EnemyBase, TheFieldEndsJustBeyondItsBorder) {
    const auto& field = level().playingBorder;
    // To the side there is a margin of half xDif, and a point exactly on it is still inside.
    // Towards zMin and below the ground, one unit beyond is already outside.
    const float farX = field.xMax + field.xDif / 2;
    EXPECT_FALSE(SelfDestruction::IsOffField({farX, 0, field.zMax}));
    for (const glm::vec3& outside : {glm::vec3{farX + 1, 0, field.z}, {0, 0, field.zMin - 1}, {0, -1, field.z}}) {
        EXPECT_TRUE(SelfDestruction::IsOffField(outside));
    }
}

}  // namespace
