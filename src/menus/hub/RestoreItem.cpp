/*
 * Sells the missing points of the tower's life and energy for score or zennars, or fills them up
 * for free. IsBuyAble asks whether a single point can be paid for; BuyThis then goes through Fill,
 * which moves the value and the balance together, and the text methods word the same sum as a
 * question. Values live in ArkonScript. Balances live in Prefs, with a copy in Level that the
 * texts read, so a purchase writes both before the hub redraws.
 */
#include "menus/hub/RestoreItem.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/purchase/BuyAble.h"

namespace arkon {
namespace {

constexpr std::string_view kScoreKey = "playerScore";
constexpr std::string_view kZennarsKey = "playerZennars";

std::string Amount(float value) {
    return GUIMain::GetFormatValue(value);
}

}  // namespace

float RestoreItem::Missing() const {
    // A value above the maximum counts as nothing missing, not as a negative amount to pay for.
    return std::max(0.0f, Maximum() - Value());
}

void RestoreItem::LogCurrency(Moneta moneta) {
    engine::logInfo(" moneta = {}", moneta == Moneta::Score ? "Score" : "Zennar");
}

BuyResult RestoreItem::IsBuyAble(Moneta moneta) const {
    // kNotForScore is ruled out first, since it marks the absence of a price and can't be measured
    // against a balance.
    const bool affordable = moneta == Moneta::Score
                                ? price.score != kNotForScore && Prefs::GetFloat(kScoreKey) >= price.score
                                : Prefs::GetFloat(kZennarsKey) >= BuyAble::GetZennarRound(price.zennars);
    return affordable ? BuyResult::AllowToBuy : BuyResult::NotEnoughMoney;
}

void RestoreItem::BuyThis(Moneta moneta) {
    Level& level = *Level::instance;
    TransitionMenuRK2& hub = *TransitionMenuRK2::instance;
    if (moneta == Moneta::Zennar) {
        // Fill's answer goes into Level too, because the price texts take the balance from there.
        level.levelZennars = Fill(kZennarsKey, BuyAble::GetZennarRound(Missing() * price.zennars), price.zennars);
    } else if (level.gameMode == Level::GameMode::Survival) {
        // Nothing has been charged or saved at this point: Survival doesn't sell for score.
        engine::logError("ERRRRRRRRRRRRRROOORRRRR {}", logName);
        return;
    } else {
        level.levelScore = Fill(kScoreKey, Missing() * price.score, price.score);
    }
    // After a zennar purchase in any state but OutGame, only the tower's live value changes and
    // the entry under saveKey stays as it was.
    if (moneta == Moneta::Score || hub.state == TransitionMenuRK2::State::OutGame) Prefs::SetFloat(saveKey, Value());
    Prefs::Save();
    hub.UpdateValues();
    hub.CheckRestoreButtons();
}

float RestoreItem::Fill(std::string_view balanceKey, float cost, float pointPrice) {
    const float balance = Prefs::GetFloat(balanceKey);
    // With a balance of 30, 2 a point and 40 points missing, the cost is 80, so the value rises by
    // 30 / 2 = 15 and the balance ends at 0. A cost of 0 takes the first branch for any balance
    // that isn't negative, without dividing by the price.
    SetValue(balance >= cost ? Maximum() : std::min(Maximum(), Value() + balance / pointPrice));
    const float left = std::max(0.0f, balance - cost);
    Prefs::SetFloat(balanceKey, left);
    return left;
}

void RestoreItem::RestoreToMax() {
    SetValue(Maximum());
    Prefs::SetFloat(saveKey, Value());
    TransitionMenuRK2::instance->UpdateValues();
    Prefs::Save();
}

std::string RestoreItem::ScoreText() const {
    const auto forMoney = [&](float money) {
        return fmt::format("{}<color #FFF9A7> ${}</color> ?", words.forString, Amount(money));
    };
    const float balance = Level::instance->levelScore;
    const float cost = Missing() * price.score;
    if (balance >= cost) return forMoney(cost);
    return fmt::format(" {} {} {}", Amount(balance / price.score), words.unit, forMoney(balance));
}

float ArkonLife::Value() const {
    return ArkonScript::instance->Life();
}

float ArkonLife::Maximum() const {
    return ArkonScript::instance->lifeMax;
}

void ArkonLife::SetValue(float value) {
    ArkonScript::instance->life = value;
}

bool ArkonLife::IsLacking() const {
    // 100.2 of 100.4 counts as full here, while RewardSlots compares the fractions and still sees
    // a worn tower.
    return engine::toInt(Value()) < engine::toInt(Maximum());
}

BuyResult ArkonLife::IsBuyAble(Moneta moneta) const {
    LogCurrency(moneta);
    return RestoreItem::IsBuyAble(moneta);
}

std::string ArkonLife::ZennarsText() const {
    const float balance = Level::instance->levelZennars;
    // Rounded before the comparison, as in BuyThis, so the full repair is offered at the sum that
    // would be charged.
    const float cost = BuyAble::GetZennarRound(Missing() * price.zennars);
    if (balance >= cost) return fmt::format(" {} {} ?", cost, words.zennarString);
    return fmt::format("{} ${} {} {} ?", Amount(balance), words.zennarString, Amount(balance / price.zennars),
                       words.unit);
}

float ArkonEnergy::Value() const {
    return ArkonScript::instance->energy;
}

float ArkonEnergy::Maximum() const {
    return ArkonScript::instance->maxEnergy;
}

void ArkonEnergy::SetValue(float value) {
    ArkonScript::instance->energy = value;
}

void ArkonEnergy::BuyThis(Moneta moneta) {
    LogCurrency(moneta);
    RestoreItem::BuyThis(moneta);
}

std::string ArkonEnergy::ZennarsText() const {
    const float balance = Level::instance->levelZennars;
    const float cost = Missing() * price.zennars;
    if (balance >= cost) return fmt::format("{} {} ?", BuyAble::GetZennarRound(cost), words.zennarString);
    return fmt::format(" {} {} {} {} ?", Amount(balance), words.zennarString, Amount(balance / price.zennars),
                       words.unit);
}

}  // namespace arkon
