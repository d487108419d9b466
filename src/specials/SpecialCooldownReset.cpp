/*
 * Sells the skip of a cooldown for either currency. IsBuyAble holds the price against the balance
 * saved in the profile; BuyThis repeats that test, readies the special, then lowers the saved
 * balance and brings the level's own copy into line.
 */
#include "specials/SpecialCooldownReset.h"

#include <cmath>

#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "specials/Special.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {

namespace {

// Whatever is not Zennar counts as score, the same split that Price makes.
std::string_view BalanceKey(Moneta moneta) {
    return moneta == Moneta::Zennar ? "playerZennars" : "playerScore";
}

}  // namespace

SpecialCooldownReset::SpecialCooldownReset(Special& special) : special(special) {}

float SpecialCooldownReset::ZennarsPrice() const {
    return special->zennarNullCooldown;
}

float SpecialCooldownReset::ScorePrice() const {
    return special->scoreNullCooldown;
}

std::string SpecialCooldownReset::ScoreText() const {
    return "$" + GUIMain::GetFormatValue(ScorePrice()) + "?";
}

std::string SpecialCooldownReset::ZennarsText() const {
    return GUIMain::GetFormatValue(ZennarsPrice()) + " " + Localization::GetCommonString("zennars") + "?";
}

BuyResult SpecialCooldownReset::IsBuyAble(Moneta moneta) const {
    // Tested apart from the balance, because a price of -1 would pass as affordable. Both refusals
    // give the same answer, NotEnoughMoney.
    const bool forSale = moneta == Moneta::Zennar || ScorePrice() != kNotForScore;
    const bool affordable = Price(moneta) <= Prefs::GetFloat(BalanceKey(moneta));
    return forSale && affordable ? BuyResult::AllowToBuy : BuyResult::NotEnoughMoney;
}

void SpecialCooldownReset::BuyThis(Moneta moneta) {
    if (IsBuyAble(moneta) != BuyResult::AllowToBuy) return;
    special->NullCoolDown();
    LevelUIController::instance->UpdateCoolDowns();

    const float balance = Prefs::GetFloat(BalanceKey(moneta)) - Price(moneta);
    Prefs::SetFloat(BalanceKey(moneta), balance);
    // The running level holds its own copy of the balance, which must follow the saved one. Score
    // is cut to a whole number there, so 90.75 is saved but the level gets 90.
    if (moneta == Moneta::Zennar)
        Level::instance->levelZennars = balance;
    else
        Level::instance->levelScore = std::trunc(balance);
}

}  // namespace arkon
