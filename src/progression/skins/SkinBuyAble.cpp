/*
 * Checks and carries out the purchase of a skin against the profile's Zennar balance. The price
 * shown, the price compared and the price taken all pass through GetZennarRound, so they agree.
 */
#include "progression/skins/SkinBuyAble.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/localization/Localization.h"
#include "core/save/Prefs.h"
#include "progression/purchase/BuyAble.h"
#include "progression/skins/SkinController.h"

namespace arkon {
namespace {

constexpr std::string_view kBalanceKey = "playerZennars";

}  // namespace

std::string SkinBuyAble::ZennarsText() const {
    return fmt::format("{} {}", engine::toInt(BuyAble::GetZennarRound(zennarPrice)),
                       Localization::GetCommonString("zennars"));
}

std::string SkinBuyAble::Description() const {
    return Localization::GetString("SkinMenu", "buySkin");
}

BuyResult SkinBuyAble::IsBuyAble(Moneta moneta) const {
    const bool affordable = Prefs::GetFloatOr(kBalanceKey, 0) >= BuyAble::GetZennarRound(zennarPrice);
    // Another currency also gets NotEnoughMoney, whatever the balance.
    return moneta == Moneta::Zennar && affordable ? BuyResult::AllowToBuy : BuyResult::NotEnoughMoney;
}

void SkinBuyAble::BuyThis(Moneta moneta) {
    // Checked again here, so a call without a prior IsBuyAble can't push the balance below the
    // price.
    if (IsBuyAble(moneta) != BuyResult::AllowToBuy) return;
    const float balance = Prefs::GetFloatOr(kBalanceKey, 0) - BuyAble::GetZennarRound(zennarPrice);
    Prefs::SetFloat(kBalanceKey, balance);
    Level::instance->levelZennars = balance;
    skinController.Buy();
    // One flush after both changes, so the payment and the skin are saved together.
    Prefs::Save();
}

}  // namespace arkon
