// What must hold for every kind of enemy, in the real game.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChainLightning.h"
#include "battle/weapons/WeaponForce.h"
#include "battle/weapons/WeaponLaser.h"
#include "battle/weapons/WeaponSphere.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/Collider.h"
#include "specials/items/WeaponToxicBomb.h"
#include "specials/kinds/SpecialEarthQuake.h"
#include "specials/kinds/SpecialFreeze.h"
#include "specials/kinds/SpecialToxicBomb.h"
#include "support/Hurting.h"
#include "support/Specials.h"
#include "support/UnitKinds.h"
#include "units/infantry/UnitVandal.h"
#include "units/remains/UpperBody.h"

namespace {

using namespace arkon;
using namespace harness;

constexpr float kLethal = 100000;

struct Ordeal {
    std::string_view name;
    void (*inflict)(Harness& play, Unit unit);
    bool sparesSome = false;  ///< It is sure to tell only on a foot soldier who is on the ground.
};

/// Keeps a finger on it, with this weapon and a full charge.
void aim(Harness& play, const Unit& unit, engine::Ref<WeaponArkonParent> weapon, double seconds) {
    ArkonScript& tower = *ArkonScript::instance;
    tower.lightningPreFab = weapon;
    tower.energy = tower.maxEnergy;
    holdOn(play, unit->object(), seconds);
}

/// The chain jumps to it from a bystander, who is gone again before anything can kill him.
void throwChainAt(Harness& play, Unit unit) {
    const Unit bystander = putUnit(kSoldier, {unit->Position().x + 100, unit->Position().z});
    play.step();
    content::chainLightning()->bolts = 1;
    WeaponChainLightning::energySpawn = *WeaponChainLightning::needEnergyToSpawn;
    aim(play, bystander, content::chainLightning(), 0.1);
    bystander->object().destroy();
    play.step();
}

void lobSphereAt(Harness& play, Unit unit) {
    WeaponSphere& sphere = engine::instantiate(*content::sphere());
    sphere.time = 0.1f;  // Too short a flight for anybody to get away.
    sphere.ShootToTarget(unit->Position());
    play.run(0.2);
}

/// A short-lived pool, with the unit `share` of its radius from the centre.
void dropPoolBy(Harness& play, const Unit& unit, float share, float damage) {
    const auto& special = dynamic_cast<SpecialToxicBomb&>(SpecialsLogic::At(SpecialsLogic::ToxicBomb));
    WeaponToxicBomb& bomb = engine::instantiate(*special.weapon);
    bomb.height = 0.1f * bomb.speed;
    bomb.existTime = 0.3f;
    bomb.damage = damage;
    bomb.ShootToTarget({unit->Position().x + share * bomb.radius, 0, unit->Position().z});
    play.run(0.3);
}

template <class Kind>
Kind& readied(int index) {
    SpecialsLogic::At(index).Reset();
    return dynamic_cast<Kind&>(SpecialsLogic::At(index));
}

void freezeField(Harness& /*play*/, Unit /*unit*/) {
    auto& frost = readied<SpecialFreeze>(SpecialsLogic::Freeze);
    frost.freezeTime = 1.2f;
    frost.UseSpecial();
}

void shakeField(Harness& play, Unit /*unit*/) {
    auto& quake = readied<SpecialEarthQuake>(SpecialsLogic::EarthQuake);
    quake.timeToExist = 1;
    quake.UseSpecial();
    play.run(1);
}

/// As a blast does it, which may leave it life enough for the specials to take it for alive.
void setAlight(Harness& /*play*/, Unit unit) {
    hurt::ignite(unit);
    if (!unit->IsDead()) unit->SetLife(unit->lifeMax);
}

const Ordeal kWell{"well", [](Harness&, Unit) {}};

const Ordeal kConditions[]{
    kWell,
    {"frozen", [](Harness&, Unit unit) { hurt::freeze(unit, 1); }},
    {"down", [](Harness&, Unit unit) { hurt::chainLink(unit, 1); }},
    {"burning", setAlight},
};

const Ordeal kWays[]{
    {"a short bolt", [](Harness& play, Unit unit) { aim(play, unit, content::lightning(), 0.2); }},
    {"a long bolt", [](Harness& play, Unit unit) { aim(play, unit, content::lightning(), 5); }},
    {"the chain", throwChainAt},
    {"the laser", [](Harness& play, Unit unit) { aim(play, unit, content::laser(), 0.2); }},
    {"the grab", [](Harness& play, Unit unit) { aim(play, unit, content::force(), 0.3), play.step(2); }},
    {"the sphere", lobSphereAt},
    {"a blow", [](Harness&, Unit unit) { hurt::hit(unit, 5); }},
    {"a near blast", [](Harness&, Unit unit) { hurt::blast(unit, 0.2f, kLethal); }},
    {"a middling blast", [](Harness&, Unit unit) { hurt::blast(unit, 0.6f, kLethal); }},
    {"a far blast", [](Harness&, Unit unit) { hurt::blast(unit, 0.9f, 100); }},
    {"the middle of a pool", [](Harness& play, Unit unit) { dropPoolBy(play, unit, 0, 40); }, true},
    {"the edge of a pool", [](Harness& play, Unit unit) { dropPoolBy(play, unit, 0.95f, kLethal); }, true},
    {"frost", freezeField},
    {"an earthquake", shakeField, true},
};

bool isOnFoot(const Unit& unit) {
    return unit.as<UnitVandal>() && unit->Position().y <= unit->HeightSpawn() + 1;
}

bool showsHarm(const Unit& unit) {
    return !unit || unit->IsDead() || unit->IsFrozen() || unit->Life() < unit->lifeMax;
}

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
    giveSpecials({SpecialsLogic::Freeze, SpecialsLogic::EarthQuake, SpecialsLogic::ToxicBomb});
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
            // A rocket man can't be touched until he dives.
            play.runUntil([&] { return unit->object().get<engine::Collider>()->enabled(); }, 10);
            condition.inflict(play, unit);
            play.run(0.3);
            const bool mustTell = condition.name == kWell.name && (!way.sparesSome || isOnFoot(unit));
            if (unit) way.inflict(play, unit);
            EXPECT_TRUE(!mustTell || showsHarm(unit)) << "it missed";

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

/// The rescuer is the one kind that never goes for the tower: he comes for a fallen soldier, and with none to carry
/// he turns back. So what is checked of him is that he leaves the field again, harmless, as one who ran away.
TEST_P(EveryKind, LeftAloneHurtsTheTowerFromWhereItCanBeSeen) {
    for (const engine::Device& device : {engine::Device::phone(), engine::Device::tablet()}) {
        Harness play(game({.device = device, .frameRate = 30}));
        startProvingGround(play);
        const auto& field = Level::instance->playingBorder;

        for (const glm::vec2& entry : {glm::vec2{field.xMin, field.zMin}, {field.x, field.zMax}}) {
            SCOPED_TRACE(fmt::format("from ({}, {}) on a screen {} wide", entry.x, entry.y, device.size().x));
            const float damage = towerDamage();
            const Unit unit = putUnit(GetParam().path, entry);
            if (!GetParam().attacks) {
                const int runAways = Level::instance->runAways;
                EXPECT_TRUE(comesTrue(play, 30, [&] { return !unit; })) << "he stays on the field";
                EXPECT_EQ(towerDamage(), damage);
                EXPECT_EQ(Level::instance->runAways, runAways + 1);
                continue;
            }
            glm::vec3 lastPlace = unit->Position();
            play.runUntil([&] {
                const auto units = unitsOnField();  // Itself, or else the crew that it has left.
                if (!units.empty()) lastPlace = units.front()->Position();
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
