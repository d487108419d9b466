/*
 * Drives the hub screen through a running game: each case opens the hub with chosen saved values,
 * taps or calls it, lets time pass, and reads back what the canvas shows. The screen cases run
 * once per device in kBothDevices, while the money count, profile name and layout sums need no
 * second device. Opening comes first, because the hub, its tower display and the energy are
 * reached through instances that the opened game provides. Checks right after a tap look at the
 * immediate effect, and those after a run or step look at the animation or the next screen.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/world/ArkonModelLoad.h"
#include "content/ui/Theme.h"
#include "content/world/Fortress.h"
#include "core/Layers.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Renderer.h"
#include "menus/BothDevices.h"
#include "menus/hub/TowerDisplay.h"
#include "menus/hub/TowerLayout.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/upgrades/Upgrade.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;

// Looks the instance up at each call instead of keeping a reference, so a test that opens the hub
// again gets the current one. The instance must exist by then, as it is dereferenced unchecked.
TransitionMenuRK2& hub() {
    return *TransitionMenuRK2::instance;
}

class HubScreen : public OnBothDevices {};
INSTANTIATE_TEST_SUITE_P(, HubScreen, kBothDevices, deviceName);

TEST_P(HubScreen, ADoubleTapOnNextPaysForOneBattleAndNothingElseOpens) {
    openHub(play);
    UranusEnergy& energy = *UranusEnergy::instance;
    const int before = energy.uranusEnergy;
    // The point is taken once, before the first tap, so the second tap lands on the same spot even
    // though the hub is already on its way out.
    const glm::vec2 next = centerOf("HubCanvas/NextButton");
    play.tap(next);
    play.tap(next);
    // Calling the method directly goes round the button, so a lock on the button alone would not
    // be enough to pass: the method has to refuse a second start too.
    hub().Next(0);
    play.tap(centerOf("HubCanvas/OptionsButton"));
    // Two taps and one direct call must cost a single playingCost.
    EXPECT_EQ(energy.uranusEnergy, before - energy.playingCost);
    EXPECT_EQ(textOf("HubCanvas/UranusTextCanvas"), fmt::format("-{}", energy.playingCost));

    awaitBattle(play);
    for (const char* canvas : {"HubCanvas", "HubBackdrop", "OptionsCanvas"}) EXPECT_FALSE(isShowing(canvas)) << canvas;
    EXPECT_FALSE(hub().towerDisplay->Model());

    // Restarting brings the hub back. The tap that follows shows that the lock set by the first
    // press on Next was released with it.
    Level::instance->Restart();
    tap(play, "HubCanvas/OptionsButton");
    EXPECT_TRUE(isShowing("OptionsCanvas")) << "the hub takes touches again";
}

TEST_P(HubScreen, NextIsLockedUntilTheBattleEnergyIsBack) {
    openHub(play, {{"PlayerUranusEnergy", "0"}});
    tap(play, "HubCanvas/NextButton");
    play.run(1);
    // The hub is still up a second after the tap, so with no energy the press started nothing.
    EXPECT_TRUE(hub().create);
    play.runUntil([] { return findElement("HubCanvas/NextButton")->get<engine::Button>()->interactable; }, 600);
    // Equality, not "at least": the button has to unlock at the very point that completes the
    // cost, not one later.
    EXPECT_EQ(UranusEnergy::instance->uranusEnergy, UranusEnergy::instance->playingCost);
    EXPECT_EQ(textOf("HubCanvas/UranusTextCanvas"), "+1");
}

TEST_P(HubScreen, TheSideButtonsOpenTheirTabsAndLightUpForWhatCanBeBought) {
    // Finds the button afresh at each call, since the hub is opened twice with different money and
    // an element kept from the first opening might be stale.
    const auto upgradesLight = [] { return findElement("LeftPanel/UpgradesButton")->get<engine::Image>()->sprite; };
    openHub(play);
    EXPECT_EQ(upgradesLight(), content::uiSprite("NewTransitionMenu/GlobalMenu/UpgradesIcon"));
    openHub(play, {{"playerScore", "1234567"}});
    EXPECT_EQ(upgradesLight(), content::uiSprite("NewTransitionMenu/GlobalMenu/UpgradesIconH"));
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "1,234,567");

    // The flag tells which half of the upgrade screen should be active: false for the specials,
    // true for the upgrades, which two different buttons lead to.
    for (const auto& [button, upgrades] : {std::pair{"LeftPanel/SpecialsButton", false},
                                           {"LeftPanel/UpgradesButton", true},
                                           {"ArkonGroupUI/UpgradesButton", true}}) {
        tap(play, button);
        play.run(1);
        EXPECT_FALSE(isShowing("HubCanvas"));
        EXPECT_EQ(UpgradeMenuRK::instance->upgradesGroup->activeInScene(), upgrades) << button;
        tap(play, "UpgradeCanvas/BackButton");
        awaitHub(play);
    }
}

TEST_P(HubScreen, EveryButtonIsLargeEnoughAndUncoveredWhateverTheTower) {
    awaitHub(play);
    // Raised so that the saved levels used below, up to 40, lie within both maximums.
    Level::instance->arkonMaxLife->maxLevel = Level::instance->arkonPower->maxLevel = 40;
    // The pairs cover a bare tower, one raised by power, one raised by life and one with both at
    // the top, since model and placement depend on these levels and could push something over a
    // button.
    for (const auto& [life, power] : {std::pair{"0", "0"}, {"4", "40"}, {"25", "0"}, {"40", "40"}}) {
        openHub(play, {{"upgradeArkonMaxLife", life}, {"upgradeLightning", power}});
        play.run(1.1);
        for (const auto& button : hub().transitionMenuCanvas->getAllInTree<engine::Button>()) {
            if (!button->object().activeInScene()) continue;
            const glm::vec2 size = button->canvasRect().size();
            EXPECT_GE(std::min(size.x, size.y), content::kSmallestTap) << button->object().path();
            // whyUntouchable answers with a reason, so an empty string means that a finger can
            // reach the button, and a failure prints what is in the way.
            EXPECT_EQ(whyUntouchable(button->object().path()), "") << life << " " << power;
        }
    }
}

TEST_P(HubScreen, ShowsACopyOfTheEarnedTowerAmongItsUpgrades) {
    openHub(play);
    const TowerDisplay& display = *hub().towerDisplay;
    // Taken at the first opening and compared after the second. A scale applied on top of the
    // previous one would grow with each visit and show up here.
    const glm::vec3 stageScale = display.arkonScene->localScale();

    openHub(play, {{"upgradeArkonMaxLife", "3"}, {"upgradeLightning", "12"}});
    engine::SceneObject& model = display.Model()->object();
    // Power 12 outweighs life 3, so the tower is drawn as model 3.
    EXPECT_EQ(model.name(), "TowerLevel03New");
    // One child only: the model of the first opening must be gone, not left standing under the new
    // one.
    EXPECT_EQ(display.arkonStagePosition->children().size(), 1);
    EXPECT_EQ(display.arkonScene->localScale(), stageScale);
    EXPECT_NEAR(model.worldScale().y, isPhone() ? 5.5 : 5, 1e-3);
    // Life 3 alone decides the height: 20 on the phone, which agrees with ModelLift(4, true) in
    // the layout test.
    EXPECT_NEAR(model.position().y - display.arkonStagePosition->position().y, isPhone() ? 20 : 0, 1e-2);
    model.forEachInTree([](const auto& part) { EXPECT_EQ(part.layer(), layers::kUI); });
    // The shared source model must keep its own layers. Moving it to the UI layer instead of its
    // copy would also change towers made from it elsewhere.
    content::towerModel(3)->forEachInTree([](const auto& part) { EXPECT_NE(part.layer(), layers::kUI); });

    EXPECT_LT(glm::distance(centerOf("StatIcons"), display.MarkerOnScreen()), 1);
    EXPECT_EQ(textOf("StatIcons/Power/Text"), "12");
    // A bought upgrade shows its number and a plain icon; one at level zero hides the number and
    // draws the icon with a material.
    EXPECT_FALSE(findElement("StatIcons/Power/Icon")->get<engine::Image>()->material);
    EXPECT_FALSE(isShowing("StatIcons/Chain/Text"));
    EXPECT_TRUE(findElement("StatIcons/Chain/Icon")->get<engine::Image>()->material);

    hub().HideArkonModelGlow();
    EXPECT_FALSE(display.Model()->glowEffect->enabled() || display.Model()->lightningSourcePSgroup->active());
}

TEST_P(HubScreen, NamesItsTwoLeftButtonsForAMomentOneAfterTheOther) {
    openHub(play);
    const auto alphaOf = [](std::string_view label) {
        return findElement(fmt::format("HubCanvas/{}TextLabel", label))->get<engine::Label>()->color().a;
    };
    // The later checks are timed from the moment the first caption is fully opaque, so the test
    // stops here if that does not happen within a second.
    ASSERT_TRUE(play.runUntil([&] { return alphaOf("Specials") == 1; }, 1));
    EXPECT_LT(alphaOf("Upgrades"), 0.7f);
    play.run(0.4);
    EXPECT_GT(alphaOf("Upgrades"), 0.9f);
    // The captions overlap: 0.4 seconds on, the second is nearly opaque while the first is already
    // fading. The first is gone after 0.8 seconds and the second after 1.3.
    EXPECT_LT(alphaOf("Specials"), 0.9f);
    play.run(0.4);
    EXPECT_EQ(alphaOf("Specials"), 0);
    play.run(0.5);
    EXPECT_EQ(alphaOf("Upgrades"), 0);
}

TEST(HubMoney, EveryCountEndsOnItsTargetWithinAboutASecond) {
    Harness play(game());
    openHub(play, {{"playerScore", "7"}});
    hub().StartTotalMoneyAnimation(900, 800);
    // A call whose target lies below its start, 900 to 800, leaves the label on the saved 7.
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "7");
    // Differences of 3, 300 and 8,999,000 have to finish in the same 1.3 seconds, so the step must
    // scale with the difference and still land exactly on the target.
    for (const auto& [target, label] : {std::pair{1003.0f, "1,003"}, {1300.0f, "1,300"}, {9e6f, "9,000,000"}}) {
        hub().StartTotalMoneyAnimation(1000, target);
        EXPECT_NE(textOf("HubCanvas/MoneyLabel"), label);
        play.run(1.3);
        EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), label);
    }
}

TEST(HubMoney, TheCountStepsByTheWholeDifferenceOfTheTwoSums) {
    Harness play(game());
    openHub(play);
    // 119.9 a second, cut to 119: one a step at 60 frames a second, where the two ends cut apart would give 120 and
    // two. It steps as it starts and then once a frame.
    hub().StartTotalMoneyAnimation(0.5f, 120.4f);
    // 119 / 60 is 1.98, cut to 1 a step, so the starting step and ten frames give 11. A difference
    // of 120 would step by 2 and show 22.
    play.step(10);
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "11");
}

TEST(HubMoney, ASecondCountStartsOverAndRunsBesideTheFirstOnTheSameCounters) {
    Harness play(game());
    openHub(play);
    // 10 a frame at 60 frames a second; with two counts running, 20.
    hub().StartTotalMoneyAnimation(0, 600);
    // The first count now stands at 210: one step of 10 at the start and twenty more.
    play.step(20);
    hub().StartTotalMoneyAnimation(0, 600);
    // The second start puts the shared counter back to zero and takes its own first step, hence 10
    // and not 220.
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "10");
    // Both counts now add 10 a frame to the same number: 10 + 15 * 20 = 310. A single count would
    // show 160.
    play.step(15);
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "310");
    play.step(15);
    // Another 300 would make 610, so the last step has to stop at the target.
    EXPECT_EQ(textOf("HubCanvas/MoneyLabel"), "600");
}

TEST(HubProfile, ANameIsDrawnAsItWasTyped) {
    Harness play(game());
    openHub(play, {{"playerName", "<b>Bo"}});
    EXPECT_EQ(textOf("HubCanvas/ProfileName"), "<b>Bo");
    // With rich text on, the label would take the typed "<b>" for a tag and swallow it.
    EXPECT_FALSE(findElement("HubCanvas/ProfileName")->get<engine::Label>()->richText);
}

TEST(TowerLayout, TheModelFollowsBothUpgradesAndItsPlaceTheLifeAlone) {
    using namespace towerLayout;
    // The two levels are not added: 4 and 4 stay on the first model, while a single 5 already
    // gives the second.
    EXPECT_EQ(ModelNumber(4, 4), 1);
    EXPECT_EQ(ModelNumber(5, 0), 2);
    // The number stays within 1 to 9, however large or negative the levels are.
    EXPECT_EQ(ModelNumber(0, 99), 9);
    EXPECT_EQ(ModelNumber(-7, -7), 1);
    EXPECT_EQ(ModelLift(4, true), 20);
    EXPECT_EQ(ModelLift(5, true), -40);
    EXPECT_EQ(ModelLift(99, false), -100);
    EXPECT_EQ(MarkerLift(29, ScreenShape::Long), 50);
    // The two screens differ by a hair, 2436 / 1125 = 2.1653 and 1792 / 828 = 2.1643, so the
    // comparison must be finer than two decimals.
    EXPECT_FALSE(iPhoneXRatio(2436, 1125));
    EXPECT_TRUE(iPhoneXRatio(1792, 828));
}

}  // namespace
}  // namespace arkon
