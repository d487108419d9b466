/*
 * Checks the tower and its touch control on a Range, with Dummy targets that record what bolts do
 * to them. Tests set the tower's fields directly, feed fingers, the mouse or keys, let time pass
 * with step or run, and then read life, energy, effects and shots. Bolts need frames to appear and
 * to vanish, so a step or a run comes before their number is checked.
 */
#include <gmock/gmock.h>

#include "battle/Range.h"
#include "battle/effects/Activator.h"
#include "battle/tower/TouchManager.h"
#include "battle/world/WallScript.h"
#include "content/weapons/Weapons.h"
#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "specials/kinds/SpecialShield.h"

namespace arkon {
namespace {

void hitTower(Dummy& attacker, float amount) {
    // A hit comes in two calls: the loss itself first, then the report of who struck.
    Range::tower().LoseLife(amount);
    Range::tower().TakeDamage(attacker);
}

TEST(Tower, RechargesOnlyWhileNoBoltIsAliveAndHealsAlways) {
    Range range;
    range.run(3);  // The power-on.
    ArkonScript& tower = Range::tower();
    tower.life = tower.energy = 50;
    tower.lifeRegen = tower.energyRegen = 4;
    range.run(1);
    EXPECT_NEAR(tower.energy, 54, 0.01f);

    range.hold(Range::on(range.dummy(kLeft)), 1);
    // 54 less one second's drain of 10 is 44; recharging under the bolt would give 48, outside the
    // tolerance. Life meanwhile goes on from 54 to 58.
    EXPECT_NEAR(tower.energy, 44, 0.5f);
    EXPECT_NEAR(tower.life, 58, 0.3f);
}

TEST(Tower, AlarmsSoundOnTheWayDownAndRearmOnlyFromCritical) {
    struct Step {
        float value;
        std::string alarm;
    };
    // Rising out of the low range alone doesn't rearm AlarmLow: 19 after 100 is silent. After
    // AlarmCritical a climb to 20 does rearm it, and the fall to 0 then sounds AlarmLow in one
    // step and AlarmCritical in the next.
    const std::vector<Step> energySteps{
        {20, ""}, {19, "AlarmLow"},     {100, ""}, {19, ""},        {1, "AlarmCritical"},
        {2, ""},  {1, "AlarmCritical"}, {20, ""},  {0, "AlarmLow"}, {0, "AlarmCritical"}};
    // For life, 20 isn't enough to rearm AlarmLow: the fall to 9 after it sounds AlarmCritical at
    // once. Only after 21 does 19 sound AlarmLow again.
    const std::vector<Step> lifeSteps{{20, ""}, {19, "AlarmLow"},     {10, ""}, {9, "AlarmCritical"},
                                      {20, ""}, {9, "AlarmCritical"}, {21, ""}, {19, "AlarmLow"}};
    Range range;
    SoundRK::SetEnable(true);
    const auto check = [&](float& level, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // Alarms of earlier steps could otherwise still be in the scene and be heard again.
            SoundRK::ClearAllSounds();
            level = step.value;
            range.step();
            std::string heard;
            for (const auto& sound : engine::findAllWithTag(tags::kSound)) {
                if (sound->name().starts_with("Alarm")) heard += sound->name();
            }
            EXPECT_EQ(heard, step.alarm) << "at step " << &step - steps.data();
        }
    };
    check(Range::tower().energy, energySteps);
    Range::tower().lifeMax = 100;
    check(Range::tower().life, lifeSteps);
}

TEST(Tower, IgnoresHitsUnderTheShield) {
    Range range;
    Dummy& attacker = range.dummy(kLeft);
    const float life = Range::tower().life;
    SpecialShield::shieldOn = true;
    hitTower(attacker, 10000);
    EXPECT_EQ(Range::tower().life, life);
    EXPECT_FALSE(Range::tower().wasHitted);

    SpecialShield::shieldOn = false;
    hitTower(attacker, 5);
    EXPECT_EQ(Range::tower().life, life - 5);
    EXPECT_TRUE(Range::tower().wasHitted);
}

TEST(Tower, FallsOnceAndStandsAgainAfterAReset) {
    Range range;
    ArkonScript& tower = Range::tower();
    Dummy& attacker = range.dummy(kLeft);
    range.fingerDown(Range::on(attacker));
    hitTower(attacker, tower.life);
    // The first hit brings life to exactly 0 and this one to -1, yet the fall must run once; a
    // second run would show in the number of blasts.
    hitTower(attacker, 1);
    EXPECT_EQ(tower.life, -1) << "a hit on a fallen tower still counts";
    EXPECT_EQ(attacker.state, AiControll::States::Idle);
    range.run(1.5);
    EXPECT_TRUE(Range::shots().empty());
    EXPECT_EQ(std::ranges::count(engine::sceneRoot().children(), "SmallBlast", &engine::SceneObject::name), 4);
    EXPECT_TRUE(tower.viewArkon->active());

    // The views change between 1.5 and 1.7 seconds after the fall; until then the whole tower
    // stays visible behind the blasts.
    range.run(0.2);
    EXPECT_FALSE(tower.viewArkon->active());
    EXPECT_TRUE(tower.arkonDestroyedView->active());
    EXPECT_FALSE(Range::level().enabled());
    for (const auto& piece : Activator::instance->arkonParticles) EXPECT_TRUE(piece->active());

    // Reset takes the life from this preference, so it has to be written first.
    Prefs::SetFloat("arkonLife", 77);
    tower.Reset();
    EXPECT_EQ(tower.life, 77);
    EXPECT_TRUE(tower.IsLive());
    EXPECT_TRUE(tower.viewArkon->active());
    EXPECT_FALSE(tower.arkonDestroyedView->active());
}

TEST(Tower, GlowsDimWhilePoweringOnAndFlaresWhileABoltStrikes) {
    Range range;
    const auto drawn = [] {
        const auto glow = Range::tower().ArkonGlowEffect->sharedMaterial();
        return std::pair(glow->number("_ElectricityBrightness"), glow->number("Power"));
    };
    Range::tower().TurnOnArkon();  // The battle's own has run its course in the opening.
    range.step();
    EXPECT_FLOAT_EQ(drawn().first, 0.5f) << "powering on";
    range.run(3);
    EXPECT_EQ(drawn(), std::pair(1.43f, 4.0f));

    range.fingerDown(Range::on(range.dummy(kLeft)));
    range.run(0.3);
    EXPECT_EQ(drawn(), std::pair(4.57f, 5.0f));
    range.fingerUp();
    range.step(2);
    EXPECT_EQ(drawn(), std::pair(1.43f, 4.0f)) << "idle again";
}

TEST(Tower, KnowsTheLineOfItsWall) {
    Range range;
    const auto& posts = Range::tower().wall->get<WallScript>()->stolbs;
    posts[0]->move({0, 0, 40});
    const float firstX = posts[0]->position().x;
    const float z = Range::tower().object().position().z;
    EXPECT_NEAR(ArkonScript::GetZWallForAxeX(firstX), z + 40, 0.01f);
    // Halfway between a post moved by 40 and one still in line with the tower the offset is 20. A
    // point past the first post is off the wall and gets the tower's own z.
    EXPECT_NEAR(ArkonScript::GetZWallForAxeX((firstX + posts[1]->position().x) / 2), z + 20, 0.01f);
    EXPECT_EQ(ArkonScript::GetZWallForAxeX(firstX + 1), z);
}

TEST(TouchManager, ATouchFromTheTopStripNeverFires) {
    Range range;
    const Dummy& dummy = range.dummy(kLeft);
    TouchManager::instance->disableHeight = 80;
    // A touch 79 below the top lies inside the strip of 80, and the place where the finger came
    // down decides, even after it moves onto the dummy.
    range.fingerDown({Range::on(dummy).x, engine::device().height - 79});
    range.fingerMove(Range::on(dummy));
    range.run(0.2);
    EXPECT_EQ(dummy.Lost(), 0);
}

TEST(TouchManager, WithoutTheUpgradeANewFingerTakesOver) {
    Range range;
    const Dummy& first = range.dummy(kLeft);
    const Dummy& second = range.dummy(kRight);
    range.fingerDown(Range::on(first), 0);
    range.run(0.2);
    range.fingerDown(Range::on(second), 1);
    range.run(0.2);
    EXPECT_EQ(Range::tower().lightningsCount, 1);
    EXPECT_EQ(first.channelEnds.size(), 1U);
    EXPECT_GT(second.Lost(), 0);
}

TEST(TouchManager, AShotEndsWhenTheTowerRunsIntoDebt) {
    Range range;
    Range::tower().lightningPreFab = content::laser();
    const Dummy& dummy = range.dummy(kLeft);
    range.fingerDown(Range::on(dummy));
    range.step(2);
    ASSERT_EQ(Range::shots().size(), 1U);
    // In debt, the running shot ends. Filling the energy up afterwards doesn't revive it, since
    // the finger has not come down anew.
    Range::tower().energy = -1;
    range.step(2);
    EXPECT_TRUE(Range::shots().empty());

    Range::tower().energy = 100;
    range.step(2);
    EXPECT_TRUE(Range::shots().empty()) << "a finger that stays down fires no more";
}

TEST(TouchManager, TheRightButtonAndTheKeysFireToo) {
    Range range;
    // Keys carry no position, so the mouse is placed over the dummy before they are pressed.
    engine::input().feedMouse(Range::on(range.dummy(kLeft)));
    for (const engine::Key key : {engine::Key::RightMouse, engine::Key::Digit3}) {
        engine::input().feedKey(key, true);
        range.run(0.2);
        EXPECT_EQ(Range::tower().lightningsCount, 1);
        engine::input().feedKey(key, false);
        range.step(2);
        EXPECT_EQ(Range::tower().lightningsCount, 0);
    }
    EXPECT_EQ(Range::level().hits, 1);
}

}  // namespace
}  // namespace arkon
