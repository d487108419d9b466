/*
 * Puts a purchase to the player through the shared yes/no window and runs the caller's callbacks
 * on the outcome. Create stores the item, currency and callbacks, then asks the item whether it
 * can be bought, which decides between a question and a refusal. The panel takes another path: a
 * currency is chosen first, and Buy then checks and pays without a question.
 */
#include "progression/purchase/PopoutZennarScoreRK.h"

#include "engine/Log.h"
#include "gui/menus/YesNoWindow.h"
#include "gui/quads/UIButtonPressAble.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {

void PopoutZennarScoreRK::Create(const Callback& activateFunc, IBuyAble& buyAble, bool isClose, const Callback& doOnBuy,
                                 Moneta currency) {
    // Everything is stored before the plain Create, which reads it and can so repeat the question
    // later.
    asked = currency;
    ActivateButtons = activateFunc;
    content = buyAble;
    closeAfterBuy = isClose;
    DoOnBuy = doOnBuy;
    Create();
}

void PopoutZennarScoreRK::Create() {
    if (create) return;
    DoLocalize();
    resultSc = content->IsBuyAble(asked);

    const bool affordable = resultSc == BuyResult::AllowToBuy;
    if (!affordable) engine::logInfo("Not enought money");
    YesNoWindow& window = *YesNoWindow::instance;
    // The caller may have locked its buttons, so they are released although nothing is asked.
    if (window.IsOpen()) {
        // Someone else's question, also one answered and still closing, keeps its text, buttons and answers.
        ActivateButtons();
    } else if (!affordable) {
        window.Create({*this, &PopoutZennarScoreRK::Dismiss}, notEnoughMoney);
        window.ShowMessage();  // The No button keeps its caption; a caller that wants another sets it.
    } else {
        window.Create({*this, &PopoutZennarScoreRK::Confirm}, {}, Question());
        window.ShowMessage();
    }
}

std::string PopoutZennarScoreRK::Question() const {
    if (const auto upgrade = content.as<Upgrade>()) {
        return fmt::format("{} \"{}\"{}", Localization::GetCommonString("purchase"), upgrade->iconText,
                           content->ScoreText());
    }
    return content->Description() + " " + (asked == Moneta::Score ? content->ScoreText() : content->ZennarsText());
}

void PopoutZennarScoreRK::Confirm(int /*idx*/) {
    // The purchase comes first, so that both callbacks already see its effect.
    content->BuyThis(asked);
    DoOnBuy();
    ActivateButtons();
}

void PopoutZennarScoreRK::Dismiss(int /*idx*/) {
    ActivateButtons();
}

void PopoutZennarScoreRK::DestroyElements() {
    if (!create) return;
    ActivateButtons();
    EndDestroy();
}

void PopoutZennarScoreRK::DoLocalize() {
    if (BeginLocalize()) notEnoughMoney = Localization::GetString("PopoutMenu", "notEnoughMoney");
}

void PopoutZennarScoreRK::Back(int /*idx*/) {
    DestroyElements();
}

void PopoutZennarScoreRK::ZennarBuy(int /*idx*/) {
    Choose(Moneta::Zennar);
}

void PopoutZennarScoreRK::ScoreBuy(int /*idx*/) {
    Choose(Moneta::Score);
}

void PopoutZennarScoreRK::Choose(Moneta moneta) {
    chosen = moneta;
    // The choice is kept even when there is no button to show.
    if (!buyButton) return;
    buyButton->SetVisible(true);
    buyButton->SetEnabled(true);
}

void PopoutZennarScoreRK::Buy(int /*idx*/) {
    // Asked again, because the currency is picked only after the panel is open. A refusal leaves
    // the panel as it is.
    result = content->IsBuyAble(chosen);
    if (result != BuyResult::AllowToBuy) return;
    content->BuyThis(chosen);
    if (closeAfterBuy) DestroyElements();
}

}  // namespace arkon
