/*
 * Works the reward buttons of the hub and the victory screen by taps, on each device in
 * kBothDevices, and checks what is shown, what is stored and when an offer returns. A test opens
 * the hub with a chosen progress, presses an offer, waits for the award panel and confirms it,
 * then moves the calendar to run the lock down. The fixture's helpers carry those steps, and
 * kHubLocks lets one loop cover the three timed offers of the hub.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/tower/ArkonScript.h"
#include "core/audio/MusicRK.h"
#include "core/localization/Localization.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "menus/BothDevices.h"
#include "menus/hub/RewardSlots.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/rewards/AdsManagerRK.h"
#include "progression/rewards/TimedLock.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;
using namespace std::chrono_literals;
using testing::StartsWith;

constexpr const char* kGift = "ButtonDailyBonus";
constexpr const char* kMoney = "ButtonAdsRewardMoney";
constexpr const char* kRepair = "ButtonAdsRewardRepair";
constexpr const char* kRefill = "AdsGetUranusGroup/Button";
constexpr const char* kDouble = "Ads2xButton";

// One timed offer of the hub: its button, the text that counts down, and the saved keys that tests
// read or overwrite to check its lock.
struct HubLock {
    const char* button;
    std::string time;
    // Key of a number that reads 1 while the lock holds and 0 once it has run out.
    std::string flag;
    // Key of the moment the lock ends, kept as text; a text that cannot be parsed counts as ended.
    std::string end;
    std::chrono::seconds length;
    const char* atFirst;  ///< How the countdown begins, ten seconds in.
};

// atFirst is the length less some ten seconds: 5 minutes then read "4 Minutes " and 12 hours "11h
// 59m ". The seconds that follow are left out, as they depend on how long the restart took.
const std::array kHubLocks{
    HubLock{kGift, "DailyBonusGroup/TimeText", "DailyBonusLocked", "EndDailyBonusTime", 12h, "11h 59m "},
    HubLock{kMoney, "AdsRewardMoneyGroup/TimeText", "AdsMoneySlotLocked", "EndAdsMoneyTime", 5min, "4 Minutes "},
    HubLock{kRepair, "AdsRewardRepairGroup/TimeText", "RestoreBonusLocked", "EndRestoreBonusTime", 10min, "9 Minutes "},
};

/// With a tower that needs repair, and the money that keeps that offer in sight.
const Progress kWorn{{"arkonLife", "50"}, {"arkonEnergy", "20"}, {"playerScore", "1000"}};

// A locked button can stay in view, so being shown is not enough. The order matters too: the
// element is looked up and dereferenced only once it is known to show.
bool isOffered(std::string_view button) {
    return isShowing(button) && findElement(button)->get<engine::Button>()->interactable;
}

class Rewards : public OnBothDevices {
protected:
    // The wait lets the tap take effect before the next check; callers pass a longer one where a
    // panel has to close or a video to open.
    void press(std::string_view path, double seconds = 0.5) {
        tap(play, path);
        play.run(seconds);
    }

    // Waits for the panel itself rather than for a fixed time, since a video may come first. The
    // further 0.4 seconds let it settle before a caller reads or taps it.
    void awaitPanel() {
        play.runUntil([] { return isShowing("AwardPanelGroup"); }, 10);
        play.run(0.4);
    }

    /// Answers what the panel said.
    std::string collect(std::string_view offer) {
        tap(play, offer);
        awaitPanel();
        // Read before the press below, which dismisses the panel.
        std::string said = textOf("AwardPanelGroup/TextInfo");
        press("AwardPanelGroup/Button", 1.5);
        return said;
    }

    // Moves the calendar first and then plays 1.1 seconds, so that a running countdown gets to
    // notice the new time. Those seconds count against the lock as well.
    void pass(engine::TimeSpan time) {
        play.shiftCalendar(time);
        play.run(1.1);
    }

    // Slots count from zero. The back button at the end returns to the hub, which then shows the
    // picked profile.
    void pickProfile(int slot) {
        press("HubCanvas/ProfileGroup");
        press(fmt::format("ProfilesCanvas/Pos{}/Button", slot));
        press("ProfilesCanvas/BackButton");
    }

    // Score and life are fixed before the win is called, so that two wins earn the same. The test
    // of doubled money depends on this when it adds up two victories.
    void win() {
        startBattle(play, {.quiet = true});
        Level::instance->currentLevelScore = 100;
        ArkonScript::instance->life = 50;
        Level::instance->FiveSecondWinDelay();
        play.run(0.6);
    }

    // Reads the storage rather than Prefs, so a value that was set but not yet written out does
    // not pass.
    std::string flushed(std::string_view key) const { return flushedValue(*storage, key); }
};
INSTANTIATE_TEST_SUITE_P(, Rewards, kBothDevices, deviceName);

// At level 7 the gift is 1050, which takes 10.5 to 1060.5. The panel counts from 11, the old money
// rounded up, and so names 1049.
TEST_P(Rewards, TheGiftIsSavedBeforeItsPanelAndPaidOnce) {
    openHub(play, {{"playerLevel", "7"}, {"playerScore", "10.5"}});
    press(kGift);
    // Checked while the panel is still open: the gift must not depend on the player confirming it.
    EXPECT_EQ(flushed("playerScore"), "1060.5");
    EXPECT_EQ(textOf("AwardPanelGroup/TextInfo"), "+$1,049") << "the gain counts from the money rounded up";
    EXPECT_NE(whyUntouchable("HubCanvas/NextButton"), "");

    press("AwardPanelGroup/Button", 1.5);
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "1,060");
    // The gift is locked by now, so this press must neither open a panel nor pay again.
    press(kGift);
    EXPECT_FALSE(isShowing("AwardPanelGroup"));
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 1060.5f);
}

// The gift's money is credited with the press, but the repair button takes account of it only
// after the panel's button. Life 50 makes a repair needed, and money 0 makes the gift the only
// means to pay for it.
TEST_P(Rewards, ConfirmedMoneyPaysForARepairAtOnce) {
    openHub(play, {{"arkonLife", "50"}, {"playerScore", "0"}});
    EXPECT_FALSE(isOffered("HubCanvas/RepairButton"));
    press(kGift);
    EXPECT_FALSE(isOffered("HubCanvas/RepairButton")) << "paid, but not yet confirmed";
    press("AwardPanelGroup/Button", 1.5);
    EXPECT_TRUE(isOffered("HubCanvas/RepairButton"));
}

// The flag has three states: 1 is locked, 0 is offered with a colour of its own, and a missing key
// is offered with the scene's colour and no pulse.
TEST_P(Rewards, WithoutItsFlagTheGiftLooksAsTheHubWasBuilt) {
    openHub(play, {{"DailyBonusLocked", "0"}});
    const RewardSlots::Slot& gift = RewardSlots::instance->daily;
    EXPECT_NE(gift.caption->color(), gift.sceneColor) << "an offered gift has a colour of its own";
    press(kGift);
    press("AwardPanelGroup/Button", 1.5);
    EXPECT_FALSE(isOffered(kGift));

    Prefs::DeleteKey("DailyBonusLocked");  // As a profile made since the start has it.
    // Deleting the key changes nothing on screen by itself; the slot has to be refreshed to read
    // it again.
    RewardSlots::instance->RefreshDailySlot();
    EXPECT_TRUE(isOffered(kGift));
    EXPECT_EQ(gift.caption->color(), gift.sceneColor);
    play.run(0.5);
    EXPECT_EQ(gift.button->object().localScale(), glm::vec3(1)) << "no pulse";
}

// At level 5 the three amounts are 300, 450 rounded to 500, and 600. The fourth turn wraps round
// to 300, so the total is 300 + 500 + 600 + 300 = 1700.
TEST_P(Rewards, TheMoneyOffersComeInTurn) {
    openHub(play, {{"playerLevel", "5"}});
    EXPECT_EQ(textOf("AdsRewardMoneyGroup/Text2"), "+$500") << "450 rounds up";
    for (const char* amount : {"+$300", "+$500", "+$600", "+$300"}) {
        EXPECT_EQ(collect(kMoney), amount);
        // Runs out the five minute lock, without which the next turn could not be collected.
        pass(5min);
    }
    EXPECT_EQ(flushed("playerScore"), "1700");
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "1,700");
    // Rounding goes to the nearest hundred: 1249 falls to 1200, while 450 above rises to 500.
    EXPECT_EQ(AdsManagerRK::RoundTo(1249), 1200);

    openHub(play, {{"playerLevel", "40"}});
    EXPECT_EQ(textOf("AdsRewardMoneyGroup/Text3"), "+$1200") << "in plain digits";
}

// Unlike the gift, these rewards are applied by the panel's button, so the tower is still damaged
// while the panel is open.
TEST_P(Rewards, RepairAndBattleEnergyComeWithTheOkAndOnlyOnce) {
    openHub(play, kWorn);
    ArkonScript& tower = *ArkonScript::instance;
    tap(play, kRepair);
    awaitPanel();
    EXPECT_EQ(textOf("AwardPanelGroup/TextInfo"), "<color=#AEFFAA>Repair and Restore</color>");
    EXPECT_LT(tower.life, tower.lifeMax);
    tap(play, "AwardPanelGroup/Button");
    // The tap above is not followed by a run, so the repair has to be in storage straight away.
    EXPECT_EQ(std::stof(flushed("arkonLife")), tower.lifeMax);
    EXPECT_EQ(tower.energy, tower.maxEnergy);
    EXPECT_EQ(flushed("playerScore"), "1000");

    play.run(0.5);
    EXPECT_FALSE(isOffered(kRefill));
    // Without energy the next battle is closed. The refill brings 100, opens it and withdraws its
    // own offer.
    openHub(play, {{"PlayerUranusEnergy", "0"},
                   {"PlayerUranusEnergyStartRestoreUranusTime", engine::formatDateTime(engine::now())}});
    EXPECT_FALSE(isOffered("HubCanvas/NextButton"));
    EXPECT_EQ(collect(kRefill), "<color=#AEFFAA> +100 Uranus </color>");
    EXPECT_EQ(UranusEnergy::instance->uranusEnergy, 100);
    EXPECT_TRUE(isOffered("HubCanvas/NextButton"));
    EXPECT_FALSE(isOffered(kRefill));
}

// The maxima here are 200 life and 100 energy. Half a point missing from either is enough, so the
// comparison must not round.
TEST_P(Rewards, AFreeRepairIsOfferedWhileTheTowerLacksLifeOrEnergyByAnyFraction) {
    struct Case {
        const char* life;
        const char* energy;
        bool offered;
    };
    for (const Case& tower :
         {Case{"200", "100", false}, Case{"200", "20", true}, Case{"200", "99.5", true}, Case{"199.5", "100", true}}) {
        openHub(play, {{"arkonLife", tower.life}, {"arkonEnergy", tower.energy}, {"playerScore", "1000"}});
        EXPECT_EQ(isOffered(kRepair), tower.offered) << tower.life << " " << tower.energy;
    }

    openHub(play, {{"arkonLife", "50"}, {"arkonEnergy", "100"}});
    EXPECT_TRUE(isOffered(kRepair));
    // The paid repair asks for a yes first. The free offer must then vanish without the hub being
    // opened anew.
    press("HubCanvas/RepairButton", 0.3);
    press("YesNoCanvas/YesButton", 1);
    EXPECT_EQ(textOf("HubCanvas/LifeNum"), "200/200");
    EXPECT_FALSE(isOffered(kRepair)) << "once the paid repair has made it whole";
}

// Each lock is run down twice: first after a restart with the hub open, then entirely while the
// game is closed.
TEST_P(Rewards, EachLockCountsDownAcrossARestartAndEndsOpenOrClosed) {
    for (const HubLock& lock : kHubLocks) {
        SCOPED_TRACE(lock.button);
        openHub(play, kWorn);
        collect(lock.button);
        EXPECT_EQ(flushed(lock.flag), "1");

        play.boot();
        openHub(play, kWorn);
        EXPECT_FALSE(isOffered(lock.button));
        EXPECT_THAT(textOf(lock.time), StartsWith(lock.atFirst));
        // Some ten seconds have gone by already, so of the 40 left over about 30 remain, which the
        // pattern below allows for with 20 to 39.
        pass(lock.length - 40s);
        EXPECT_THAT(textOf(lock.time), testing::MatchesRegex("[23][0-9] Seconds"));
        EXPECT_TRUE(isShowing(lock.time));
        pass(40s);
        EXPECT_FALSE(isShowing(lock.time));
        EXPECT_EQ(flushed(lock.flag), "0");

        collect(lock.button);
        play.quit();
        // Shifted between quit and boot, so no countdown is running and the stored end alone must
        // open the offer.
        play.shiftCalendar(lock.length);
        play.boot();
        openHub(play, kWorn);
        EXPECT_TRUE(isOffered(lock.button));
        EXPECT_FALSE(isShowing(lock.time));
    }
}

TEST_P(Rewards, LocksBelongToTheirProfile) {
    awaitHub(play);
    ProfileLogic::NewProfile("Ann");
    // Ann's profile is current here, so both profiles get a worn tower and the repair is due in
    // each.
    openHub(play, kWorn);
    Prefs::SetNum(0);
    openHub(play, kWorn);
    for (const HubLock& lock : kHubLocks) collect(lock.button);

    pickProfile(1);
    for (const HubLock& lock : kHubLocks) {
        EXPECT_TRUE(isOffered(lock.button)) << lock.button;
        EXPECT_FALSE(isShowing(lock.time)) << lock.button;
    }
    pickProfile(0);
    // The collected repair made this tower whole. It is worn down again so that only the lock can
    // be what withholds the offer.
    openHub(play, kWorn);
    for (const HubLock& lock : kHubLocks) EXPECT_FALSE(isOffered(lock.button)) << lock.button;

    // The first profile's countdowns run out while the second is current, and no hub is built to check on them.
    press("HubCanvas/ProfileGroup");
    press("ProfilesCanvas/Pos1/Button");
    // Set by hand in the second profile, so that a countdown left over from the first would betray
    // itself by writing 0 here. The 13 hours below outlast the longest lock, which is 12.
    for (const HubLock& lock : kHubLocks) Prefs::SetInt(lock.flag, 1);
    pass(13h);
    for (const HubLock& lock : kHubLocks) EXPECT_EQ(Prefs::GetInt(lock.flag), 1) << lock.button;
}

TEST_P(Rewards, ALockWhoseTimeCannotBeReadHasEnded) {
    for (const HubLock& lock : kHubLocks) {
        openHub(play, kWorn);
        collect(lock.button);
        // The text names a moment far ahead but in a form the lock does not read. The offer
        // therefore opens because the text is rejected, not because its time has come.
        Prefs::SetString(lock.end, "31.12.2099 23:59");
        openHub(play, kWorn);
        EXPECT_TRUE(isOffered(lock.button)) << lock.button;
    }
}

TEST_P(Rewards, ASkippedVideoPaysNothingAndTheMusicComesBack) {
    openHub(play, kWorn);
    for (const char* offer : {kMoney, kRepair}) {
        press(offer, 1.5);
        EXPECT_EQ(textOf("VideoCanvas/Countdown"), "5");
        EXPECT_NE(whyUntouchable("HubCanvas/NextButton"), "");
        play.pause();
        // The pause is longer than the countdown of 5, so a video that went on while paused would
        // have earned its reward.
        play.run(30);
        play.resume();
        // Seven seconds outlast the countdown as well, so a payment that came late would still be
        // caught.
        press("VideoCanvas/SkipButton", 7);
        EXPECT_FALSE(isShowing("AwardPanelGroup"));
        EXPECT_TRUE(isOffered(offer));
        // PlayMusic answers false when the track is already playing, which makes the call a probe
        // for the music's return.
        EXPECT_FALSE(MusicRK::PlayMusic("mainTheme")) << "it should be playing already";
    }
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 1000);
}

TEST_P(Rewards, AnErrorIsToldAndLeavesTheHubAsItWas) {
    openHub(play);
    AdsManagerRK& ads = *AdsManagerRK::instance;
    EXPECT_TRUE(ads.isAdsReady && ads.isAdsRewardedReady);
    // Makes the ads unavailable after the hub has been built with them ready, so the button is
    // still offered and the failure comes with the press.
    ads.mySurfacingId = "withdrawn";
    EXPECT_FALSE(ads.IsAdsReady());

    press(kMoney);
    EXPECT_EQ(textOf("YesNoCanvas/YesButton"), "Ok");
    EXPECT_FALSE(MusicRK::PlayMusic("mainTheme")) << "it should be playing already";
    press("YesNoCanvas/YesButton");
    EXPECT_EQ(whyUntouchable(kMoney), "");
    EXPECT_TRUE(isOffered(kMoney));
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 0);
}

// A skipped video leaves the offer open, and the second one is paid. Pausing banks the victory in
// the middle of that video, so the doubling may add the earnings only once more, for 2 * earned in
// all.
TEST_P(Rewards, DoubleMoneyIsPaidOnceThoughTheVictoryIsBankedDuringTheVideo) {
    win();
    // Copied before any doubling, and still used after the restart below.
    const float earned = ScoreMenuRK::instance->earnedMoneyForLevel;
    press(kDouble);
    press("VideoCanvas/SkipButton");
    press(kDouble);
    play.pause();
    play.resume();
    awaitPanel();
    press("AwardPanelGroup/Button", 1.5);
    EXPECT_FALSE(isOffered(kDouble));
    press("VictoryCanvas/NextButton");
    EXPECT_EQ(std::stof(flushed("playerScore")), 2 * earned);

    play.boot();
    // The lock from the first victory outlives the restart, so this win starts with the offer
    // closed.
    win();
    EXPECT_FALSE(isOffered(kDouble));
    EXPECT_THAT(textOf("Ads2xGroup/TimeText"), StartsWith("9 Minutes "));
    pass(10min);
    EXPECT_FALSE(isShowing("Ads2xGroup/TimeText"));
    collect(kDouble);
    // The lock runs out with the screen still open: this victory's money has been doubled already.
    pass(10min);
    EXPECT_FALSE(isShowing("Ads2xGroup/TimeText"));
    EXPECT_FALSE(isOffered(kDouble));
    press("VictoryCanvas/NextButton");
    // Two equal victories, each doubled once, make 4 * earned.
    EXPECT_EQ(std::stof(flushed("playerScore")), 4 * earned);
}

// English keeps the plural even for 1. Russian goes by the last digits: 21 takes the singular and
// 44 the form for 2 to 4, but 12 and 111 take the general plural because they end in 12 and 11.
TEST_P(Rewards, ACountdownNamesItsUnitsInTheFormThatGoesWithTheNumber) {
    const struct {
        Localization::Languages language;
        int count;
        const char* unit;
        const char* text;
    } cases[] = {
        {Localization::Languages::English, 1, "seconds", "1 Seconds"},
        {Localization::Languages::English, 12, "hours", "12 Hours"},
        {Localization::Languages::Russian, 1, "hours", "1 час"},
        {Localization::Languages::Russian, 21, "seconds", "21 секунда"},
        {Localization::Languages::Russian, 3, "minutes", "3 минуты"},
        {Localization::Languages::Russian, 44, "seconds", "44 секунды"},
        {Localization::Languages::Russian, 0, "seconds", "0 секунд"},
        {Localization::Languages::Russian, 12, "minutes", "12 минут"},
        {Localization::Languages::Russian, 111, "minutes", "111 минут"},
        {Localization::Languages::Russian, 5, "hours", "5 часов"},
    };
    for (const auto& form : cases) {
        Localization::SetLanguage(form.language);
        EXPECT_EQ(TimedLock::Counted(form.count, form.unit), form.text);
    }
}

}  // namespace
}  // namespace arkon
