/*
 * Checks how missing life and energy are bought back, from the buttons on the hub through the
 * yes-or-no question to the tower, the money and the saved values. Most cases start from the same
 * damaged tower and differ in the money, so the expected sums follow from 600 missing life and 60
 * missing energy. Screen cases tap through the question on both devices; the last ones call the
 * purchase items directly to reach zennars, battle and survival. Money lives both in the level and
 * in the save, and several cases change just one of them on purpose.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "content/ui/Theme.h"
#include "core/save/Prefs.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ValueBar.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/BothDevices.h"
#include "menus/hub/RepairPanel.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;

// Reached through the hub, so it is usable only once the hub has been opened.
RepairPanel& panel() {
    return *TransitionMenuRK2::instance->repairPanel;
}

/// A tower with 400 of 1000 life and 40 of 100 energy, at 2 a point of life and 1 a point of energy.
void openWithDamage(Harness& play, const std::string& money) {
    openHub(play, {{"playerScore", money}});
    // Prices and tower values are set after the hub has opened, because opening starts from the
    // save and could overwrite them.
    panel().Open({.repair = {.score = 2, .zennars = 0.25f}, .refuel = {.score = 1, .zennars = 0.25f}});
    ArkonScript& tower = *ArkonScript::instance;
    tower.life = 400;
    tower.lifeMax = 1000;
    tower.energy = 40;
    tower.maxEnergy = 100;
    // Writing the fields redraws nothing by itself; this call brings buttons, bars and numbers in
    // line with the damage.
    TransitionMenuRK2::instance->UpdateValues();
}

void answer(Harness& play, std::string_view button) {
    // Gives the question time to come in before the tap, then waits until it has closed, so the
    // caller can touch the hub again at once. Checks that must come right after the tap cannot use
    // this helper.
    play.run(0.3);
    tap(play, button);
    play.runUntil([] { return !YesNoWindow::instance->IsOpen(); });
}

class Repair : public OnBothDevices {};
INSTANTIATE_TEST_SUITE_P(, Repair, kBothDevices, deviceName);

TEST_P(Repair, BuysAllThatIsMissingOrAllThatTheMoneyPaysFor) {
    struct Case {
        const char* money;
        const char* offer;
        const char* life;
        const char* moneyLeft;
    };
    // 600 points at 2 cost 1200 and leave 1300 of 2500. With 500 the offer shrinks to 500 / 2 =
    // 250 points and spends everything, and with 2 it is a single point.
    for (const Case& expected : {
             Case{"2500", "Repair the tower for<color #FFF9A7> $1,200</color> ?", "1000/1000", "1,300"},
             Case{"500", "Repair the tower  250 life for<color #FFF9A7> $500</color> ?", "650/1000", "0"},
             Case{"2", "Repair the tower  1 life for<color #FFF9A7> $2</color> ?", "401/1000", "0"},
         }) {
        openWithDamage(play, expected.money);
        tap(play, "HubCanvas/RepairButton");
        EXPECT_EQ(textOf("YesNoCanvas/TextLabel"), expected.offer);
        answer(play, "YesNoCanvas/YesButton");

        EXPECT_EQ(textOf("HubCanvas/LifeNum"), expected.life);
        EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), expected.moneyLeft);
        // The money in play and the saved money must agree after a purchase, or the next start
        // would bring back a different sum.
        EXPECT_EQ(Level::instance->levelScore, Prefs::GetFloat("playerScore"));
        EXPECT_EQ(flushedValue(*storage, "arkonLife"), fmt::to_string(ArkonScript::instance->life));
        // In each case one reason to lock the button holds: the life is full, or the money is used
        // up.
        EXPECT_FALSE(panel().life.button->interactable);
        // Energy is still at 40 of 100, so this button depends on the remaining money alone: on
        // with 1300, off with 0.
        EXPECT_EQ(panel().energy.button->interactable, Level::instance->levelScore > 0);
    }
}

TEST_P(Repair, TheSideButtonsStayLitForWhatTheMoneyBoughtAsTheHubWasBuilt) {
    const auto upgradesLight = [] { return findElement("LeftPanel/UpgradesButton")->get<engine::Image>()->sprite; };
    const engine::Sprite lit = content::uiSprite("NewTransitionMenu/GlobalMenu/UpgradesIconH");
    openWithDamage(play, "500");
    ASSERT_EQ(upgradesLight(), lit);
    tap(play, "HubCanvas/RepairButton");
    answer(play, "YesNoCanvas/YesButton");
    ASSERT_EQ(Level::instance->levelScore, 0);
    // The purchase updates the repair panel, not the side buttons, so the light stays on although
    // nothing is left to spend.
    EXPECT_EQ(upgradesLight(), lit);

    // Going to another screen and back builds the hub anew, which is when the light is worked out
    // again.
    tap(play, "HubCanvas/SkinsButton");
    play.run(1);
    tap(play, "SkinCanvas/BackButton");
    awaitHub(play);
    EXPECT_EQ(upgradesLight(), content::uiSprite("NewTransitionMenu/GlobalMenu/UpgradesIcon"));
}

TEST_P(Repair, OnlyAPurchaseCostsAndSounds) {
    openWithDamage(play, "100");
    tap(play, "HubCanvas/RestoreButton");
    answer(play, "YesNoCanvas/NoButton");
    EXPECT_TRUE(panel().life.button->interactable && panel().energy.button->interactable);
    EXPECT_EQ(textOf("HubCanvas/EnergyNum"), "40/100");

    Prefs::SetFloat("playerScore", 0);  // Gone since the buttons were last checked.
    tap(play, "HubCanvas/RestoreButton");
    // A refusal uses the same window but turns the No button into its single "Ok", so the tap
    // below only dismisses it.
    EXPECT_EQ(textOf("YesNoCanvas/NoButton"), "Ok");
    play.run(0.3);
    tap(play, "YesNoCanvas/NoButton");
    EXPECT_FALSE(isSounding(panel().energy.boughtClip));
    // With the saved money at zero nothing can be offered, although both life and energy are
    // lacking.
    EXPECT_FALSE(panel().OffersAnything());
    play.run(1.1);
    EXPECT_EQ(textOf("YesNoCanvas/NoButton"), "No") << "the refuel refusal gives the window its own caption back";

    openWithDamage(play, "100");
    Prefs::SetFloat("playerScore", 0);
    tap(play, "HubCanvas/RepairButton");
    // The repair item has its own refusal caption, "OK" in capitals, unlike the "Ok" of the
    // refuel.
    EXPECT_EQ(textOf("YesNoCanvas/NoButton"), "OK");
    answer(play, "YesNoCanvas/NoButton");

    openWithDamage(play, "100");
    tap(play, "HubCanvas/RestoreButton");
    EXPECT_EQ(textOf("YesNoCanvas/NoButton"), "No");
    // Taps directly instead of through answer, which would run the game until the window closes
    // and could outlast the sound checked next.
    play.run(0.3);
    tap(play, "YesNoCanvas/YesButton");
    EXPECT_TRUE(isSounding(panel().energy.boughtClip));
    EXPECT_EQ(textOf("HubCanvas/EnergyNum"), "100/100");
    // 60 missing points at 1 each leave 40 of 100.
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "40");
}

TEST_P(Repair, APurchaseEndsAMoneyCountThatWouldRunOnToMoneyThatIsSpent) {
    openWithDamage(play, "2500");
    tap(play, "HubCanvas/RepairButton");
    play.run(0.3);
    // Starts a count towards the old sum while the question is open, so it is still running when
    // the purchase is confirmed.
    TransitionMenuRK2::instance->StartTotalMoneyAnimation(0, 2500);
    tap(play, "YesNoCanvas/YesButton");
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "1,300");
    // Longer than a count takes. Had the count survived the purchase, it would have written 2,500
    // over the right sum by now.
    play.run(1.5);
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "1,300");
}

TEST_P(Repair, RefuelWaitsUntilTheRepairQuestionHasClosed) {
    openWithDamage(play, "2000");
    tap(play, "HubCanvas/RepairButton");
    play.run(0.3);
    tap(play, "YesNoCanvas/YesButton");
    play.run(0.3);
    // This tap comes while the answered question is still fading. It is dropped, not remembered: a
    // second later no new question is open.
    tap(play, "HubCanvas/RestoreButton");
    play.run(1);
    EXPECT_FALSE(YesNoWindow::instance->IsOpen()) << "nothing was asked while the answered question faded";
    EXPECT_EQ(textOf("HubCanvas/EnergyNum"), "40/100");

    tap(play, "HubCanvas/RestoreButton");
    play.run(0.3);
    tap(play, "YesNoCanvas/YesButton");
    play.run(0.3);
    EXPECT_EQ(textOf("HubCanvas/EnergyNum"), "100/100");
    // 2000 less 1200 for the life and 60 for the energy.
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "740");
}

TEST(RepairButtons, LifeIsLackingByWholePointsAndEnergyByAnyFraction) {
    Harness play(game());
    openWithDamage(play, "100");
    ArkonScript& tower = *ArkonScript::instance;
    // The same numbers for both give different answers. Life compares whole points, 5 against 5,
    // and lacks nothing; energy compares the fractions and lacks 0.25.
    tower.life = tower.energy = 5.5f;
    tower.lifeMax = tower.maxEnergy = 5.75f;
    TransitionMenuRK2::instance->UpdateValues();
    // Lets the button finish shrinking to the 0.9 of a locked one.
    play.run(0.8);
    EXPECT_FALSE(panel().life.button->interactable);
    EXPECT_FLOAT_EQ(panel().life.button->object().localScale().x, 0.9f);
    EXPECT_TRUE(panel().energy.button->interactable);

    // A maximum of zero must give an empty bar and not the result of a division by zero.
    tower.maxEnergy = 0;
    TransitionMenuRK2::instance->UpdateValues();
    // 5.5 / 5.75 is 95.65 percent, and the bar shows the whole part.
    EXPECT_EQ(panel().life.bar->value(), 95);
    EXPECT_EQ(panel().energy.bar->value(), 0);
}

TEST(RestoreItems, ZennarsAreRoundedUpAndSaveTheTowerOnlyOutOfGame) {
    Harness play(game());
    openWithDamage(play, "0");
    // Sets the amount in play and the saved one together, so both start from the same number
    // whichever the item reads.
    Prefs::SetFloat("playerZennars", Level::instance->levelZennars = 0);
    ArkonLife& life = panel().arkonLife;
    ArkonScript& tower = *ArkonScript::instance;
    EXPECT_EQ(life.IsBuyAble(Moneta::Zennar), BuyResult::NotEnoughMoney);

    Prefs::SetFloat("playerZennars", Level::instance->levelZennars = 5);
    tower.life = 990;
    // 10 missing points at 0.25 make 2.5, rounded up to 3, which leaves 2 of the 5.
    EXPECT_EQ(life.ZennarsText(), " 3 Zennars ?");
    life.BuyThis(Moneta::Zennar);
    EXPECT_EQ(Prefs::GetFloat("playerZennars"), 2);
    EXPECT_EQ(Prefs::GetFloat("arkonLife"), 1000);

    TransitionMenuRK2::instance->state = TransitionMenuRK2::State::InGame;
    tower.life = 400;
    life.BuyThis(Moneta::Zennar);
    // In battle the remaining 2 zennars buy 2 / 0.25 = 8 points, far short of the 600 missing.
    EXPECT_EQ(tower.life, 408);
    EXPECT_EQ(Level::instance->levelZennars, 0);
    // The save still holds the 1000 of the earlier purchase: life bought during a battle is not
    // written until something else saves it.
    EXPECT_EQ(Prefs::GetFloat("arkonLife"), 1000);
}

TEST(RestoreItems, ScoreBuysNothingInSurvivalOrWithoutAPriceButARewardFillsBoth) {
    Harness play(game());
    openWithDamage(play, "5000");
    panel().arkonEnergy.price.score = IBuyAble::kNotForScore;
    // The 5000 in hand do not matter: the price marks energy as not for sale for score, and that
    // reads as too little money.
    EXPECT_EQ(panel().arkonEnergy.IsBuyAble(Moneta::Score), BuyResult::NotEnoughMoney);
    Level::instance->gameMode = Level::GameMode::Survival;
    // The expected error is announced before the call that reports it, once for each item.
    play.expectError("Arkon life");
    panel().arkonLife.BuyThis(Moneta::Score);
    // The purchase isn't asked again whether it can be paid: the refusal is the same with no money at all.
    Prefs::SetFloat("playerScore", 0);
    play.expectError("ArkonEnergy");
    panel().arkonEnergy.BuyThis(Moneta::Score);
    EXPECT_EQ(ArkonScript::instance->life, 400);
    EXPECT_EQ(ArkonScript::instance->energy, 40);
    // Puts the money back so that the last check can show that the reward cost nothing.
    Prefs::SetFloat("playerScore", 5000);

    // The reward fills life and energy although survival is still on and energy still has no score
    // price, so it does not pass through the refusals above.
    TransitionMenuRK2::instance->FullRestore();
    EXPECT_EQ(Prefs::GetFloat("arkonLife"), 1000);
    EXPECT_EQ(textOf("HubCanvas/EnergyNum"), "100/100");
    EXPECT_EQ(Prefs::GetFloat("playerScore"), 5000);
}

}  // namespace
}  // namespace arkon
