#pragma once

#include <string>

#include "core/localization/ILocalized.h"
#include "engine/scene/Event.h"
#include "gui/menus/MenuParentNew.h"
#include "progression/purchase/IBuyAble.h"

namespace arkon {

class UIButtonPressAble;

/// Confirms a purchase, or says that the money is short. It speaks through the yes/no window and never counts
/// as open itself; `create` belongs to the panel that offers both currencies.
class PopoutZennarScoreRK : public MenuParentNew, public ILocalized {
public:
    /// It may be empty.
    using Callback = engine::Binding<>;

    static inline engine::Ref<PopoutZennarScoreRK> instance;

    BuyResult resultSc = BuyResult::AllowToBuy;  ///< What the last item asked about answered.
    BuyResult result = BuyResult::AllowToBuy;    ///< The same for the panel's last Buy.
    engine::Ref<UIButtonPressAble> buyButton;    ///< The panel's; it appears once a currency is chosen.

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    /// Asks about the last item again.
    void Create() override;
    /// A confirmed purchase runs `doOnBuy` and then `activateFunc`, which also follows the message that the money is
    /// short. Declining runs neither. `isClose` closes the panel after a purchase.
    void Create(const Callback& activateFunc, IBuyAble& buyAble, bool isClose = false, const Callback& doOnBuy = {},
                Moneta currency = Moneta::Score);
    void DestroyElements() override;
    void DoLocalize() override;

    engine::Ref<IBuyAble> Content() const { return content; }
    bool CloseAfterBuy() const { return closeAfterBuy; }

    // The panel's buttons
    void Back(int idx);
    void ZennarBuy(int idx);
    void ScoreBuy(int idx);
    void Buy(int idx);

private:
    std::string Question() const;
    void Confirm(int idx);
    void Dismiss(int idx);
    void Choose(Moneta moneta);

    engine::Ref<IBuyAble> content;
    Callback ActivateButtons;
    Callback DoOnBuy;
    bool closeAfterBuy = false;
    Moneta asked = Moneta::Score;  ///< The currency of the question.
    Moneta chosen = Moneta::Zennar;
    std::string notEnoughMoney;
};

}  // namespace arkon
