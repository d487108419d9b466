// What holds for all twelve specials, on a phone and on a tablet.
#include <fmt/format.h>

#include "battle/effects/CommonResources.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/TouchManager.h"
#include "battle/weapons/WeaponLightning.h"
#include "battle/world/LightController.h"
#include "core/app/GUIMain.h"
#include "core/settings/XMLTest.h"
#include "engine/audio/SoundClip.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "specials/SpecialsBattle.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsMenu3d.h"
#include "specials/items/Bomber.h"
#include "specials/items/ForceFieldParent.h"
#include "specials/items/Shield.h"
#include "specials/kinds/SpecialEarthQuake.h"
#include "specials/kinds/SpecialFreeze.h"
#include "specials/kinds/SpecialShield.h"
#include "support/Hub.h"
#include "support/Shopping.h"

namespace {

using namespace arkon;
using namespace harness;
using enum SpecialsLogic::Index;

constexpr glm::vec2 kSoldierStart{-80, 310};
// On the soldier's way, 45 short of where he starts, as he walks towards smaller z.
constexpr glm::vec2 kMark{-80, 265};

// These have to stand in the order of the special's index, since caseName looks them up by it.
constexpr std::array kNames{"AirStrike", "AtomicBomb", "EarthQuake", "ElectroSputnik", "ElectroWall", "Freeze",
                            "Mines",     "Shield",     "Storm",      "ArkonLaser",     "TimeSlow",    "ToxicBomb"};

using Case = std::tuple<int, bool>;  ///< The special, and whether on a phone.

// Index 0 with true becomes "AirStrikeOnPhone".
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return fmt::format("{}On{}", kNames.at(std::get<0>(info.param)), std::get<1>(info.param) ? "Phone" : "Tablet");
}

class EverySpecial : public SpecialsBattle, public testing::WithParamInterface<Case> {
protected:
    EverySpecial() : SpecialsBattle(std::get<1>(GetParam())) {}

    static int index() { return std::get<0>(GetParam()); }
    static Special& tested() { return SpecialsLogic::At(index()); }

    // Buys the special through the real upgrade screen instead of handing it over, then waits
    // until Check() reports it as owned. It also serves after a victory, to buy back a bomb that
    // was spent.
    void research() {
        finishBoot(play);
        setMoney(1e6f);
        Level::instance->difficulty = Level::Difficulty::HARD;  // Far enough on for every lock.
        openUpgradeScreen(play, UpgradeMenuRK::Type::Active);
        tap(play, reachSpecialCell(play, index()) + "/ButtonUpgrade");
        play.runUntil([] { return tested().Check(); }, 120);
        leaveUpgradeScreen(play);
    }

    // Does nothing for a special that takes effect at once, so callers needn't know which ones ask
    // for a mark.
    void aimIfAsked() {
        if (!isAiming()) return;
        placeMarks(play, {kMark});
        confirmAim(play);
    }

    /// Uses the special against one soldier, by `choose`, and checks what becomes of him.
    void expectEffect(const std::function<void()>& choose) {
        const Unit soldier = putUnit(kSoldier, kSoldierStart);
        play.step(2);
        const int charges = tested().countOfUseSpecial;
        choose();
        aimIfAsked();
        // A fatal failure here leaves only this helper; the test that called it runs on.
        ASSERT_EQ(tested().countOfUseSpecial, charges - 1);

        switch (index()) {
            case EarthQuake: expectKnockedDown(soldier); break;
            case Freeze: expectFrozen(soldier); break;
            // The qualified name means the special's index, not the arkon::Shield item that
            // expectACleanNextBattle looks for.
            case SpecialsLogic::Shield: expectHeldOff(soldier); break;
            case ArkonLaser: expectCutAtATouch(soldier); break;
            case TimeSlow: expectSlowed(soldier); break;
            default:
                play.runUntil([&] { return isGone(soldier) || soldier->Life() <= 0; }, 4);  // He may burn for a while.
        }
        // The reference turns false once the unit is destroyed. A survivor is removed, so that the
        // next use in the same battle meets only its own soldier.
        if (soldier) soldier->object().destroy();
    }

    // The quake has to both hurt him and throw him down, and he must later get up: Searching is
    // the state he returns to.
    void expectKnockedDown(const Unit& soldier) {
        play.run(3);
        EXPECT_TRUE(soldier->isEarthQuaked);
        EXPECT_LT(soldier->Life(), soldier->lifeMax);
        play.runUntil([&] { return soldier->state == AiControll::States::Searching; }, 8);
    }

    // His place is taken only after 2.5 s, when the frost has set in. From then on he may not move
    // for 2 s, and afterwards he has to thaw.
    void expectFrozen(const Unit& soldier) {
        play.run(2.5);
        const glm::vec3 place = soldier->Position();
        play.run(2);
        EXPECT_TRUE(soldier->IsFrozen());
        EXPECT_NEAR(soldier->Position().z, place.z, 0.01);
        play.runUntil([&] { return !soldier->IsFrozen(); }, 6);
    }

    // Looks half a second before the shield runs out. The soldier, who set off from 310, must
    // still be beyond 230, and the tower may have gained life but not lost any. Once the shield is
    // down he has to get past 200.
    void expectHeldOff(const Unit& soldier) {
        const float life = tower().Life();
        play.run(special(index()).timeToExist - 0.5);
        EXPECT_GT(soldier->Position().z, 230);
        EXPECT_GE(tower().Life(), life);
        play.runUntil([&] { return soldier->Position().z < 200; }, 6);
    }

    // The soldier gets 1000 life first, so a touch of 0.2 s kills him only if the laser is what
    // cuts him. The tower's energy must not fall for it.
    void expectCutAtATouch(const Unit& soldier) {
        soldier->SetLife(kPlentyOfLife);
        const float energy = tower().energy;
        holdOn(play, soldier->object(), 0.2);
        EXPECT_TRUE(!soldier || soldier->Life() <= 0);
        EXPECT_GE(tower().energy, energy);
        play.step();
        // The cut leaves a wounded torso behind, which would otherwise still be on the field at
        // the second use.
        for (const auto& torso : SceneTag::FindActiveWounded()) torso->destroy();
    }

    // The soldier's speed is per second of game time, while the run is in real seconds. With a
    // Scale of 0.25 and a speed of 20 he would cover 2 * 0.25 * 20 = 10.
    void expectSlowed(const Unit& soldier) {
        play.step(2);
        const float z = soldier->Position().z;
        play.run(2);
        EXPECT_NEAR(z - soldier->Position().z, 2 * XMLTest::GetFloat("specialTimeSlow", "Scale") * soldier->speed, 4);
    }

    /// Has the special at work on a soldier.
    void start() {
        startBattle(play, {.quiet = true});
        giveSpecials({index()});
        // A dummy stands still and has plenty of life, so he doesn't walk out of the special's
        // reach before the test interrupts it.
        putDummy(kSoldier, {-80, 210});
        tapHotButton(play, 0);
        aimIfAsked();
        play.run(0.75);
    }

    void replay() {
        // openPausePanel closes a panel that is already open, and the replay button is needed on
        // an open one.
        if (!SpecialsMenu3d::instance->create) openPausePanel(play);
        tap(play, "HudCanvas/ReplayButton");
        play.run(0.5);
        tap(play, "YesNoCanvas/YesButton");
    }

    // The flag is lowered before the life is taken, so CheckDeath finds no raised shield in the
    // Shield case either.
    static void fellTower() {
        SpecialShield::shieldOn = false;
        tower().SetLife(0);
        tower().CheckDeath();
    }

    /// The battle doesn't count a quake as running, so only a clear of the field ends it.
    static void expectNoneRunning(bool quakeRunsOn = false) {
        EXPECT_EQ(engine::timeScale(), 1);
        EXPECT_FALSE(GUIMain::IsPause() || isAiming());
        EXPECT_FALSE(Level::instance->ChangeLightSpecialIsWork() || SpecialShield::shieldOn);
        EXPECT_EQ(SpecialEarthQuake::IsActive(), quakeRunsOn);
        EXPECT_FALSE(tower().specialWeaponActive);
        // A special may swap the tower's lightning for its own; the same id shows that the common
        // one is back.
        EXPECT_EQ(tower().lightningPreFab.id(), CommonResources::instance->lightning.id());
        // Only timed specials are of this type, so the others are covered by the checks above
        // alone.
        for (const auto& timed : SpecialsLogic::instance->object().getAllInTree<SpecialContinious>()) {
            EXPECT_FALSE(timed->exist) << timed->specialName;
        }
    }

    /// A quake that a victory left running may still shake the hub; the next battle ends it.
    void expectACleanNextBattle(bool quakeRunsOn = false) {
        awaitHub(play);
        expectNoneRunning(quakeRunsOn);
        // Read in the hub, before the next battle starts, because the slot check further down
        // compares against ownership as the last battle left it.
        const bool owned = tested().bought;  // As the battle left it: the last charge spent, it is not.
        startBattle(play, {.quiet = true});

        // Called without the allowance for a quake: whatever was tolerated in the hub must be over
        // by now.
        expectNoneRunning();
        EXPECT_FLOAT_EQ(LightController::CurrentIntensity(), LightController::GetIntensityForLocation());
        EXPECT_FALSE(SpecialTouchManager::instance->specialLight->enabled());
        EXPECT_FALSE(SpecialFreeze::IsActive() || Level::instance->isFreezeSpecialWork);
        EXPECT_EQ(LevelUIController::instance->frozenFrame->color().a, 0);
        EXPECT_TRUE(tower().enabled() && TouchManager::instance->enabled());
        EXPECT_TRUE(all<SpecialDamageParent>().empty() && all<arkon::Shield>().empty() && all<Bomber>().empty());
        EXPECT_FALSE(all<ForceFieldView>().front()->isRunning());
        for (const auto* scenery : {"SpecialsVFX", "CommonResources"}) {
            for (const auto& particles : engine::sceneRoot().child(scenery).getAllInTree<engine::ParticleSystem>()) {
                EXPECT_FALSE(particles->isEmitting()) << particles->object().path();
            }
        }
        EXPECT_EQ(whyUntouchable("HotSpecial0/Button"), "");
        // IsSpecialInHots gives a slot number, and start() and begin() put the special in slot 0.
        // An owned special must therefore still be there, and one that is no longer owned must
        // not.
        EXPECT_EQ(SpecialsLogic::IsSpecialInHots(tested()) == 0, owned) << "what was owned at the end keeps its button";
        // A looping clip that still sounds would show as a scene object bearing the clip's name.
        for (const AudioClip& clip : tested().audioClips) {
            EXPECT_FALSE(clip->name().ends_with("Loop") && engine::sceneRoot().findChild(clip->name())) << clip->name();
        }
    }
};

class EveryAimedSpecial : public EverySpecial {
protected:
    // The battle begins in the constructor, so each test body starts with the special ready in
    // slot 0.
    EveryAimedSpecial() { begin({index()}); }

    // A given-up aim must leave the battle as if the button had never been touched: full charges,
    // no cooldown, no use counted for the tower, no mark or item in the scene and the usual light.
    void expectNoTrace() {
        play.step(2);
        EXPECT_FALSE(isAiming() || isShowing("AimingCanvas/ButtonGo"));
        EXPECT_EQ(tested().countOfUseSpecial, fullCharges());
        EXPECT_TRUE(tested().CanBeUsed());
        EXPECT_EQ(tower().usedSpecials, 0);
        EXPECT_TRUE(all<SpecialDamageParent>().empty());
        EXPECT_FALSE(engine::sceneRoot().findChild("MarkV"));
        EXPECT_FLOAT_EQ(LightController::CurrentIntensity(), LightController::GetIntensityForLocation());
    }

    // The settings section is "special" followed by the special's name, as in "specialTimeSlow".
    static int fullCharges() { return XMLTest::GetInt("special" + tested().specialName, "CountOfUse"); }
};

// Twelve specials on two devices make 24 cases of each test. Bool() gives false, the tablet,
// first.
INSTANTIATE_TEST_SUITE_P(, EverySpecial, testing::Combine(testing::Range(0, SpecialsLogic::kSpecials), testing::Bool()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(, EveryAimedSpecial,
                         testing::Combine(testing::Values<int>(AirStrike, AtomicBomb, ElectroSputnik, Mines, ToxicBomb),
                                          testing::Bool()),
                         caseName);

TEST_P(EverySpecial, IsResearchedAndUsedFromItsHotButtonAndAgainFromThePanel) {
    research();
    startBattle(play, {.quiet = true});
    expectEffect([&] { tapHotButton(play, 0); });

    EXPECT_FALSE(tested().CanBeUsed());
    if (index() == AtomicBomb) {  // One to a battle.
        replay();
        awaitHub(play);
        startBattle(play, {.quiet = true});
    }
    // A timed special starts to cool down only when its effect is over, so the limit has to leave
    // room for more than the cooldown.
    play.runUntil([] { return tested().CanBeUsed(); }, tested().coolDown + 20);
    expectEffect([&] {
        openPausePanel(play);
        chooseInPanel(play, index());
    });
}

TEST_P(EverySpecial, HoldsStillInAPauseAndEndsWithAReplay) {
    start();
    // Not always 1: a running TimeSlow has lowered it, and the end of the pause must bring back
    // that same pace.
    const float pace = engine::timeScale();
    // A timed special is measured by the time its effect has left, any other by its cooldown
    // clock. The number of units is added to show that nothing falls or arrives during the pause.
    const auto progress = [] {
        const auto* timed = dynamic_cast<SpecialContinious*>(&tested());
        return std::pair(timed ? timed->lastTimeToExist : tested().time, unitsOnField().size());
    };
    openPausePanel(play);
    const auto atThePause = progress();
    play.run(10);
    EXPECT_EQ(progress(), atThePause);
    tap(play, "TopBar/PauseButton");
    EXPECT_EQ(engine::timeScale(), pace);

    replay();
    expectACleanNextBattle();
}

TEST_P(EverySpecial, EndsWithADefeat) {
    start();
    fellTower();
    // No step is played in between, so the fall itself has to end the special, not a later frame.
    expectNoneRunning();
    expectACleanNextBattle();
}

TEST_P(EverySpecial, EndsWithAVictory) {
    start();
    for (const auto& unit : all<AiControll>()) unit->object().destroy();
    // The step lets the destroyed units leave the scene before the battle is told that no monsters
    // are left.
    play.step();
    Level::instance->ZeroMonsters();
    ASSERT_TRUE(Level::instance->IsWon());
    expectNoneRunning(index() == EarthQuake);

    play.runUntil([] { return isShowing("VictoryCanvas/NextButton"); }, 20);
    play.run(1);
    tap(play, "VictoryCanvas/NextButton");
    awaitHub(play);
    EXPECT_EQ(tested().Check(), index() != AtomicBomb) << "only the atomic bomb has to be bought again";
    // Without buying the bomb again, the hot button and CanBeUsed() checks that follow could not
    // hold for it.
    if (!tested().Check()) research();
    expectACleanNextBattle(index() == EarthQuake);
    EXPECT_TRUE(tested().CanBeUsed());
}

TEST_P(EveryAimedSpecial, ACancelGivesTheChargeBackAndLeadsToWhereThePlayerWas) {
    tapHotButton(play, 0);
    placeMarks(play, {kMark});
    cancelAim(play);
    expectNoTrace();
    EXPECT_FALSE(GUIMain::IsPause());
    EXPECT_TRUE(TouchManager::instance->enabled());

    openPausePanel(play);
    // The second round shows that the first cancel left a panel that can still be chosen from.
    for (int time = 0; time < 2; ++time) {
        chooseInPanel(play, index());
        ASSERT_TRUE(isAiming());
        placeMarks(play, {kMark});
        cancelAim(play);
        expectNoTrace();
        EXPECT_TRUE(GUIMain::IsPause() && SpecialsMenu3d::instance->create);
        play.run(1);
    }
}

TEST_P(EveryAimedSpecial, LeavingTheApplicationGivesTheAimUpForThePanel) {
    tapHotButton(play, 0);
    placeMarks(play, {kMark});
    // Leaving in the middle of an aim ends it as a cancel does, except that the player comes back
    // to the pause panel although the aim began at a hot button.
    play.pause();
    play.resume();
    expectNoTrace();
    EXPECT_TRUE(GUIMain::IsPause() && SpecialsMenu3d::instance->create);

    replay();
    expectACleanNextBattle();
}

// The tower falls before any mark is placed. Neither the tower nor its touch control may be
// switched on again by the aim as it ends.
TEST_P(EveryAimedSpecial, ATowerThatFallsAsTheAimBeginsEndsIt) {
    tapHotButton(play, 0);
    fellTower();
    EXPECT_FALSE(tower().enabled() || TouchManager::instance->enabled());
    expectACleanNextBattle();
}

}  // namespace
