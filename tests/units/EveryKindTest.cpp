// What must hold for every kind of enemy, in the real game.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "support/Hurting.h"
#include "support/UnitKinds.h"
#include "units/remains/UpperBody.h"

namespace {

using namespace arkon;
using namespace harness;

constexpr float kLethal = 100000;

struct Ordeal {
    std::string_view name;
    void (*inflict)(Harness& play, Unit unit);
};

void holdBoltOn(Harness& play, Unit unit, double seconds) {
    ArkonScript::instance->energy = ArkonScript::instance->maxEnergy;
    if (unit) holdOn(play, unit->object(), seconds);
}

const Ordeal kConditions[]{
    {"well", [](Harness&, Unit) {}},
    {"frozen", [](Harness&, Unit unit) { hurt::freeze(unit, 1); }},
    {"down", [](Harness&, Unit unit) { hurt::chainLink(unit, 1); }},
    {"burning", [](Harness&, Unit unit) { hurt::ignite(unit); }},
};

const Ordeal kWays[]{
    {"a short bolt", [](Harness& play, Unit unit) { holdBoltOn(play, unit, 0.2); }},
    {"a long bolt", [](Harness& play, Unit unit) { holdBoltOn(play, unit, 5); }},
    {"a chain link", [](Harness&, Unit unit) { hurt::chainLink(unit, 5); }},
    {"a blow", [](Harness&, Unit unit) { hurt::hit(unit, 5); }},
    {"the laser", [](Harness&, Unit unit) { hurt::laser(unit), hurt::laser(unit); }},
    {"the sphere",
     [](Harness&, Unit unit) {
         if (unit)
             engine::instantiate(*CommonResources::instance->splashSphereLightning).DoDamage(40, 80, unit->Position());
     }},
    {"a near blast", [](Harness&, Unit unit) { hurt::blast(unit, 0.2f, kLethal); }},
    {"a middling blast", [](Harness&, Unit unit) { hurt::blast(unit, 0.6f, kLethal); }},
    {"a far blast", [](Harness&, Unit unit) { hurt::blast(unit, 0.9f, 100); }},
    {"the middle of a pool", [](Harness&, Unit unit) { hurt::toxic(unit, 0, 5), hurt::toxic(unit, 0, 5); }},
    {"the edge of a pool", [](Harness&, Unit unit) { hurt::toxic(unit, 0.95f, kLethal); }},
    {"frost", [](Harness&, Unit unit) { hurt::freeze(unit, 1); }},
    {"an earthquake",
     [](Harness& play, Unit unit) {
         hurt::beginQuake(unit);
         play.run(0.5);
         hurt::quakeTick(unit, 1);
         play.run(0.5);
         hurt::endQuake(unit);
     }},
    {"the grab",
     [](Harness& play, Unit unit) {
         if (!hurt::grab(unit)) return;
         play.run(0.3);
         hurt::drop(unit);
     }},
};

int objectCount() {
    int count = 0;
    engine::sceneRoot().forEachInTree([&](const engine::SceneObject&) { ++count; });
    return count;
}

/// Looks twice a second, for conditions that are slow to test or need time to tell.
bool comesTrue(Harness& play, int seconds, const std::function<bool()>& condition) {
    for (int look = 0; look < 2 * seconds; ++look) {
        if (condition()) return true;
        play.run(0.5);
    }
    return false;
}

/// Once every fall, burn and thaw is over, a unit is gone, or else can be hit and is moving or attacking.
void expectEndsOrFightsOn(Harness& play, Unit unit) {
    if (comesTrue(play, 7, [&] { return !unit; }) || !unit) return;
    EXPECT_NE(unit->object().tag(), engine::kUntagged);
    EXPECT_FALSE(unit->IsDead() || unit->IsFrozen());
    const glm::vec3 place = unit->Position();
    const float damage = towerDamage();
    const auto isBusy = [&] { return !unit || glm::distance(unit->Position(), place) > 3 || towerDamage() > damage; };
    EXPECT_TRUE(comesTrue(play, 12, isBusy)) << "stuck in state " << static_cast<int>(unit->state);
}

void finishOffEnemies() {
    for (const Unit& unit : unitsOnField()) unit->Death();
    for (const auto& torso : SceneTag::FindActiveWounded()) torso->get<UpperBody>()->Die();
}

class EveryKind : public testing::TestWithParam<UnitKind> {};

TEST_P(EveryKind, EndsOrFightsOnPaysOnceAndLeavesNothingHoweverItIsHurt) {
    Harness play(game({.frameRate = 30}));
    startProvingGround(play);
    play.run(5);
    const int emptyField = objectCount();
    const auto kind = engine::templates().load(GetParam().path);
    const auto crew = static_cast<int>(kind->getAllInTree<AiControll>().size());

    for (const Ordeal& condition : kConditions) {
        for (const Ordeal& way : kWays) {
            SCOPED_TRACE(fmt::format("{} while {}", way.name, condition.name));
            const int kills = Level::instance->killsCount;
            const Unit unit = putUnit(*kind, {-60, 340});
            play.run(0.2);
            condition.inflict(play, unit);
            play.run(0.3);
            way.inflict(play, unit);

            expectEndsOrFightsOn(play, unit);
            const auto isCleared = [&] {
                finishOffEnemies();
                return objectCount() <= emptyField;
            };
            ASSERT_TRUE(comesTrue(play, 20, isCleared)) << objectCount() - emptyField << " objects are left";
            EXPECT_LE(Level::instance->killsCount - kills, crew);
        }
    }
}

TEST_P(EveryKind, LeftAloneHurtsTheTowerFromWhereItCanBeSeen) {
    if (!GetParam().attacks) return;
    for (const engine::Device& device : {engine::Device::phone(), engine::Device::tablet()}) {
        Harness play(game({.device = device, .frameRate = 30}));
        startProvingGround(play);
        const auto& field = Level::instance->playingBorder;

        for (const glm::vec2& entry : {glm::vec2{field.xMin, field.zMin}, {field.x, field.zMax}}) {
            SCOPED_TRACE(fmt::format("from ({}, {}) on a screen {} wide", entry.x, entry.y, device.size().x));
            const float damage = towerDamage();
            const Unit unit = putUnit(GetParam().path, entry);
            glm::vec3 lastPlace = unit->Position();
            play.runUntil([&] {
                if (unit) lastPlace = unit->Position();
                return towerDamage() > damage;
            });
            EXPECT_TRUE(AiControll::IsSeeByMainCamera(lastPlace));
            finishOffEnemies();
            play.run(5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, EveryKind, testing::ValuesIn(kUnitKinds), testing::PrintToStringParamName());

}  // namespace
