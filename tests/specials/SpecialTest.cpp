/*
 * Checks the rules that specials share: how research changes them, how charges and cooldowns run,
 * how the hot slots are loaded and saved, and what a cooldown skip costs. Each fixture test starts
 * in a quiet battle, receives its specials there and then acts through the hot buttons, the pause
 * panel or the special itself. Time is mostly measured with secondsUntil, which counts real
 * seconds, so a slowed game doesn't distort the result.
 */
#include <limits>

#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "engine/scene/Time.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "specials/SpecialContinious.h"
#include "specials/SpecialCooldownReset.h"
#include "specials/hud/MessagePlane.h"
#include "specials/hud/MessagePlaneMain.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Specials.h"

namespace {

using namespace arkon;
using namespace harness;
using enum SpecialsLogic::Index;

class SpecialTest : public testing::Test {
protected:
    SpecialTest() { startBattle(play, {.quiet = true}); }

    static SpecialContinious& timed(int index) { return dynamic_cast<SpecialContinious&>(SpecialsLogic::At(index)); }
    // The special's index in each slot from left to right, with -1 for an empty one.
    static std::vector<int> slots() {
        std::vector<int> held;
        for (const SpecialHot& hot : SpecialsLogic::instance->hotsSpecials) held.push_back(hot.Index());
        return held;
    }
    double secondsUntil(const std::function<bool()>& done) {
        const double start = engine::realTime();
        play.runUntil(done, 300);
        return engine::realTime() - start;
    }

    Harness play{game()};
};

// Level 1 has the plain values and each further level adds one step, so level 3 counts two. A
// CoolDown of 60 with a CoolDownMinus of 5 would give 60 - 2 * 5 = 50.
TEST_F(SpecialTest, ResearchShortensTheCooldownAndLengthensTheEffect) {
    const SpecialContinious& shield = timed(Shield);
    const auto balance = [](std::string_view attribute) { return XMLTest::GetFloat("specialShield", attribute); };
    EXPECT_FALSE(shield.bought);
    EXPECT_FALSE(SpecialsLogic::IsAnySpecialBought());

    giveSpecials({Shield}, 3);
    EXPECT_TRUE(shield.CanBeUsed());
    EXPECT_FLOAT_EQ(shield.coolDown, balance("CoolDown") - 2 * balance("CoolDownMinus"));
    EXPECT_FLOAT_EQ(shield.timeToExist, balance("TimeToExist") + 2 * balance("TimeToExistAdd"));
}

TEST_F(SpecialTest, ASavedLevelBelowZeroLeavesItUnownedWithNoShorterCooldown) {
    // The smallest int is included because taking 1 from it, to count the steps above level 1,
    // would overflow.
    for (const int saved : {-7, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(saved);
        giveSpecials({Shield, Mines}, saved);
        for (const int index : {Shield, Mines}) {
            const Special& special = SpecialsLogic::At(index);
            EXPECT_EQ(special.levelSpecial, saved);
            EXPECT_FALSE(special.CanBeUsed());
            EXPECT_GE(special.coolDown, XMLTest::GetFloat("special" + special.specialName, "CoolDown"));
        }
    }
}

TEST_F(SpecialTest, TheLastChargeEndsItForThisBattleUnlessTheUseIsCancelled) {
    giveSpecials({Freeze});
    Special& freeze = SpecialsLogic::At(Freeze);
    freeze.countOfUseSpecial = 1;

    tapHotButton(play, 0);
    EXPECT_EQ(ArkonScript::instance->usedSpecials, 1);
    // Waiting out the cooldown shows that the missing charge, not the clock, keeps the special
    // from being used.
    play.run(freeze.coolDown + 1);
    EXPECT_FALSE(freeze.CanBeUsed());

    // The cancel gives back the charge and the tower's count of uses, and the special is ready at
    // once, with no new cooldown.
    freeze.CancelSpecial();
    EXPECT_TRUE(freeze.CanBeUsed());
    EXPECT_EQ(freeze.countOfUseSpecial, 1);
    EXPECT_EQ(ArkonScript::instance->usedSpecials, 0);
}

TEST_F(SpecialTest, ATimedSpecialCoolsDownOnlyAfterItsEffectAndNotInAPause) {
    giveSpecials({Shield});
    const SpecialContinious& shield = timed(Shield);
    tapHotButton(play, 0);
    EXPECT_NEAR(secondsUntil([&] { return !shield.exist; }), shield.timeToExist, 0.2);
    // The cooldown clock has barely started when the effect ends, so the two times follow one
    // another and don't overlap.
    EXPECT_LT(shield.time, 0.05f);

    openPausePanel(play);
    const float waited = shield.time;
    play.run(5);
    EXPECT_EQ(shield.time, waited);

    openPausePanel(play);  // Closes it, and plays for a second.
    // The second of play that closing the panel took already counts towards the cooldown, hence
    // the 1 taken off.
    EXPECT_NEAR(secondsUntil([&] { return shield.CanBeUsed(); }), shield.coolDown - 1, 0.2);
}

// The slower pace is set by hand and must survive the opening and closing of the panel. The effect
// is timed in real seconds, so at half speed it must not last twice as long.
TEST_F(SpecialTest, ATimedSpecialKeepsSlowedTimeAndLastsItsRealSeconds) {
    giveSpecials({Shield});
    engine::setTimeScale(0.5f);
    openPausePanel(play);
    chooseInPanel(play, Shield);

    EXPECT_EQ(engine::timeScale(), 0.5f);
    EXPECT_NEAR(secondsUntil([] { return !timed(Shield).exist; }), timed(Shield).timeToExist, 0.5);
}

TEST_F(SpecialTest, ClearEndsARoutineDrivenEffectAndItsRoutine) {
    auto& special = engine::createObject("Slow").add<SpecialContinious>();
    special.timeToExist = 0.001f;
    special.TurnOnWithCoroutine();
    // Driven by its routine, the effect lasts about 1.25 s even though timeToExist is next to
    // nothing.
    EXPECT_NEAR(secondsUntil([&] { return !special.exist; }), 1.25, 0.3);

    special.TurnOnWithCoroutine();
    special.Clear();
    EXPECT_FALSE(special.exist);
    // Longer than the routine takes, so one that had survived Clear would have changed the value
    // by now.
    play.run(2);
    EXPECT_EQ(special.Value(), special.ValueMax());
}

TEST_F(SpecialTest, OnlyASpecialWithoutAHotButtonAnnouncesThatItIsReady) {
    giveSpecials({Freeze});
    Special& freeze = SpecialsLogic::At(Freeze);
    const auto useAndWait = [&] {
        freeze.UseSpecial();
        play.runUntil([&] { return freeze.activeSpecial; }, 300);
        return MessagePlaneMain::instance->messages;
    };
    EXPECT_TRUE(useAndWait().empty());

    // Reset makes it usable again without waiting, and emptying the slot then takes its hot button
    // away.
    freeze.Reset();
    SpecialsLogic::instance->hotsSpecials[0].Clear();
    openPausePanel(play);  // A special with no hot button is used from the panel, which names the specials.
    chooseInPanel(play, Freeze);
    play.runUntil([&] { return freeze.activeSpecial; }, 300);
    const auto notices = MessagePlaneMain::instance->messages;
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0]->Info(), Localization::GetString("Upgrades", "upgradeFreezeName") + " ready");
}

TEST_F(SpecialTest, SlotsHoldOnlyOwnedSpecialsAndAreSavedWhole) {
    giveSpecials({Freeze, Mines});
    Prefs::SetInt("hotSpecialSlot2", Storm);  // Not researched.
    // Indices run from 0 to 11, so 12 is the first one past the end. Together with an unowned
    // special, a negative number and a missing key, it has to load as an empty slot. Empty is -1
    // because 0 is a special of its own.
    Prefs::SetInt("hotSpecialSlot3", 12);
    Prefs::SetInt("hotSpecialSlot4", -7);
    Prefs::DeleteKey("hotSpecialSlot5");
    SpecialsLogic::HotsLoad();
    EXPECT_EQ(slots(), (std::vector<int>{Freeze, Mines, -1, -1, -1, -1}));
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot5"), -1);

    // A special holds one slot at a time: Freeze leaves slot 0 empty and pushes Mines out of slot
    // 1.
    SpecialsLogic::HotKeySpecial(Freeze, 1);
    EXPECT_EQ(slots(), (std::vector<int>{-1, Freeze, -1, -1, -1, -1}));
    SpecialsLogic::HotsSave();
    for (int slot = 0; slot < SpecialsLogic::kHotSlots; ++slot)
        EXPECT_EQ(Prefs::GetInt("hotSpecialSlot" + std::to_string(slot)), slots()[slot]) << slot;
}

TEST_F(SpecialTest, ASpecialThatSpentItsLastChargeLosesItsSlot) {
    giveSpecials({Freeze, Mines});
    SpecialsLogic::At(Freeze).countOfUseSpecial = 1;
    tapHotButton(play, 0);
    openPausePanel(play);
    tap(play, "HudCanvas/ReplayButton");
    play.run(0.5);
    tap(play, "YesNoCanvas/YesButton");
    play.runUntil([] { return TransitionMenuRK2::instance->create; });
    EXPECT_EQ(slots(), (std::vector<int>{-1, Mines, -1, -1, -1, -1}));
    // The slot is emptied in memory only; the preferences keep the old index until the slots are
    // next saved.
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot0"), Freeze);

    startBattle(play, {.quiet = true});
    // The new battle makes Freeze usable again but doesn't put it back in the slot it lost.
    EXPECT_TRUE(SpecialsLogic::At(Freeze).CanBeUsed());
    EXPECT_EQ(slots(), (std::vector<int>{-1, Mines, -1, -1, -1, -1}));
    openPausePanel(play);
    openPausePanel(play);  // Closes it, which saves the slots.
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot0"), -1);
    EXPECT_EQ(Prefs::GetInt("hotSpecialSlot1"), Mines);
}

TEST_F(SpecialTest, ACooldownSkipIsPaidForOnlyWhenItIsSoldAndAffordable) {
    giveSpecials({Freeze});
    Special& freeze = SpecialsLogic::At(Freeze);
    tapHotButton(play, 0);
    SpecialCooldownReset skip(freeze);
    Prefs::SetFloat("playerScore", 250.5f);

    // A price below zero means the skip isn't for sale, and 251 is just more than the 250.5 points
    // at hand. Neither may end the cooldown.
    for (const float price : {-1.0f, 251.0f}) {
        freeze.scoreNullCooldown = price;
        skip.BuyThis(Moneta::Score);
        EXPECT_FALSE(freeze.CanBeUsed()) << price;
    }
    freeze.scoreNullCooldown = 200;
    skip.BuyThis(Moneta::Score);
    EXPECT_TRUE(freeze.CanBeUsed());
    // 250.5 - 200 leaves 50.5 in the preferences, while the level's score shows the whole points,
    // 50.
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 50.5f);
    EXPECT_EQ(Level::instance->levelScore, 50);
}

}  // namespace
