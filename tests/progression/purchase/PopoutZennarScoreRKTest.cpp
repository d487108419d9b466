/*
 * Offers an item for sale through the shared yes/no window and checks what the buyer's answer sets
 * off. Lamp plays both the goods and the receiver of the callbacks, so the order of purchase,
 * "bought " and "back " can be read from its story. The window serves one question at a time: an
 * offer made while it is open or closing is turned away, and "back " runs at once.
 */
#include <gtest/gtest.h>

#include "gui/menus/YesNoWindow.h"
#include "progression/purchase/BuyAble.h"
#include "progression/purchase/PopoutZennarScoreRK.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"

namespace {

using namespace arkon;

/// An item that is also the screen selling it, and notes what happens to it.
class Lamp : public BuyAble {
public:
    std::string story;
    // The answer for score only; zennars are accepted in all cases.
    BuyResult inScore = BuyResult::AllowToBuy;

    BuyResult IsBuyAble(Moneta moneta) const override {
        return moneta == Moneta::Score ? inScore : BuyResult::AllowToBuy;
    }
    void BuyThis(Moneta moneta) override { story += moneta == Moneta::Score ? "score " : "zennars "; }
    void Note(const char* word) { story += word; }
};

class PricePopup : public testing::Test {
protected:
    PricePopup() {
        harness::finishBoot(play);
        lamp = engine::createObject("Lamp").add<Lamp>();
        // The question shows this as "1,234": the fraction is dropped and the thousands are
        // separated.
        lamp->price = 1234.2f;
        lamp->SetDescription("Buy a lamp for");
    }

    void offer() {
        PopoutZennarScoreRK::instance->Create({*lamp, &Lamp::Note, "back "}, *lamp, true,
                                              {*lamp, &Lamp::Note, "bought "});
        play.run(0.5);
    }
    /// Another caller's question is open when the lamp, which answers `inScore`, is offered.
    void askSomebodyElsesQuestion(BuyResult inScore) {
        lamp->story.clear();
        lamp->inScore = inScore;
        YesNoWindow::instance->Create({}, {}, "Leave?");
        play.run(0.5);
    }
    void answer(std::string_view button) {
        harness::tap(play, button);
        play.run(1.5);
    }

    // Declared before lamp, so the game exists when the lamp is created and outlasts the reference
    // to it.
    harness::Harness play{harness::game()};
    engine::Ref<Lamp> lamp;
};

TEST_F(PricePopup, BuysOnYesAndDoesNothingOnNo) {
    offer();
    EXPECT_EQ(harness::textOf("YesNoCanvas/TextLabel"), "Buy a lamp for 1,234 score");
    EXPECT_FALSE(harness::isShowing("YesNoCanvas/InputField"));
    answer("YesNoCanvas/NoButton");
    // Declining a question that could be accepted runs neither callback, unlike closing a refusal,
    // which runs "back ".
    EXPECT_EQ(lamp->story, "");

    offer();
    answer("YesNoCanvas/YesButton");
    EXPECT_EQ(lamp->story, "score bought back ");
}

TEST_F(PricePopup, EveryRefusalShowsTheMessage) {
    for (const BuyResult refusal : {BuyResult::NotEnoughMoney, BuyResult::GradeMaxed}) {
        lamp->inScore = refusal;
        offer();
        EXPECT_EQ(PopoutZennarScoreRK::instance->resultSc, refusal);
        EXPECT_EQ(harness::textOf("YesNoCanvas/TextLabel"), YesNoWindow::instance->notEnoughMoney);
        EXPECT_FALSE(harness::isShowing("YesNoCanvas/YesButton"));
        EXPECT_EQ(harness::textOf("YesNoCanvas/NoButton/Text"), "No") << "the button keeps the caption it had";
        answer("YesNoCanvas/NoButton");
    }
    // One "back " for each refusal, with no purchase in between.
    EXPECT_EQ(lamp->story, "back back ");
}

TEST_F(PricePopup, NeitherAQuestionNorARefusalJoinsSomebodyElsesQuestion) {
    for (const BuyResult inScore : {BuyResult::AllowToBuy, BuyResult::NotEnoughMoney}) {
        askSomebodyElsesQuestion(inScore);
        const std::string noCaption = harness::textOf("YesNoCanvas/NoButton/Text");
        offer();
        EXPECT_EQ(lamp->story, "back ") << "the caller's buttons come back at once";
        EXPECT_EQ(harness::textOf("YesNoCanvas/TextLabel"), "Leave?");
        EXPECT_EQ(harness::textOf("YesNoCanvas/NoButton/Text"), noCaption);
        EXPECT_TRUE(harness::isShowing("YesNoCanvas/YesButton"));
        answer("YesNoCanvas/NoButton");
        // Still a single "back ": the answer to the other caller's question must not reach the
        // lamp.
        EXPECT_EQ(lamp->story, "back ");
    }
}

TEST_F(PricePopup, WaitsUntilAnAnsweredQuestionHasClosed) {
    for (const BuyResult inScore : {BuyResult::AllowToBuy, BuyResult::NotEnoughMoney}) {
        askSomebodyElsesQuestion(inScore);
        harness::tap(play, "YesNoCanvas/NoButton");
        // After 0.3 seconds the answered window is still closing, which must turn an offer away
        // just as an open one does.
        play.run(0.3);
        offer();
        EXPECT_EQ(lamp->story, "back ") << "the caller's buttons come back at once";
        play.run(0.5);
        EXPECT_FALSE(YesNoWindow::instance->IsOpen()) << "nothing was asked";
    }
}

TEST_F(PricePopup, ThePanelBuysInTheChosenCurrency) {
    PopoutZennarScoreRK& popup = *PopoutZennarScoreRK::instance;
    lamp->inScore = BuyResult::NotEnoughMoney;
    popup.SetIsCreated(true);
    offer();

    // A refused Buy adds nothing to the story and leaves the panel usable, so the currency can be
    // changed and Buy tried again. The panel's purchase does not run "bought ".
    popup.ScoreBuy(0);
    popup.Buy(0);
    EXPECT_EQ(popup.result, BuyResult::NotEnoughMoney);
    popup.ZennarBuy(0);
    popup.Buy(0);
    EXPECT_EQ(lamp->story, "zennars back ");
    EXPECT_FALSE(popup.IsCreated());
}

}  // namespace
