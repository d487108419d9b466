/*
 * Runs the hub's two offers, repairing the tower's life and refuelling its energy. Each pairs a
 * RestoreItem, which knows the price and the amounts, with a Gauge that holds its bar, number and
 * button. Open sets the prices for the point, and a press passes the item to the purchase window
 * through Offer. The outcome comes back through callbacks, which refresh the money or check the
 * buttons again.
 */
#include "menus/hub/RepairPanel.h"

#include "core/audio/SoundRK.h"
#include "core/localization/Localization.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ValueBar.h"
#include "engine/tween/Tween.h"
#include "gui/menus/Elements.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/hub/MoneyLabel.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/purchase/PopoutZennarScoreRK.h"

namespace arkon {
namespace {

constexpr float kDisabledScale = 0.9f;
constexpr float kSpringSeconds = 0.7f;
constexpr float kRestoreCaptionsDelay = 0.25f;  ///< Seconds after a refuel question is answered No.

// Builds the key from item, currency and suffix: "ArkonLifeRepair" with the suffix "InGame" reads
// ArkonLifeRepairCostScoreInGame and ArkonLifeRepairCostZennarsInGame.
RepairPanel::Prices ReadPriceSet(const std::string& section, std::string_view suffix) {
    const auto read = [&](std::string_view item) {
        return RestoreItem::Price{.score = XMLTest::GetFloat(section, fmt::format("{}CostScore{}", item, suffix)),
                                  .zennars = XMLTest::GetFloat(section, fmt::format("{}CostZennars{}", item, suffix))};
    };
    return {.repair = read("ArkonLifeRepair"), .refuel = read("ArkonEnergyRefuel")};
}

void Show(const RepairPanel::Gauge& gauge, const RestoreItem& item) {
    // A maximum of 0 gives an empty bar instead of a division by zero. A value of 30 out of 120
    // gives 0.25, a quarter of kFull.
    const float share = item.Maximum() > 0 ? item.Value() / item.Maximum() : 0;
    gauge.bar->setValue(engine::toInt(share * engine::ValueBar::kFull));
    gauge.number->text = fmt::format("{}/{}", engine::toInt(item.Value()), engine::toInt(item.Maximum()));
}

// Both must hold: the score covers the price, and there is something to restore. A full gauge is
// not on offer, however rich the player is.
bool IsOnOffer(const RestoreItem& item) {
    return item.IsBuyAble(Moneta::Score) == BuyResult::AllowToBuy && item.IsLacking();
}

}  // namespace

void RepairPanel::ReadPrices(const std::string& section) {
    prices = ReadPriceSet(section, "");
    pricesInGame = ReadPriceSet(section, "InGame");
}

// Needs to run again after a change of language, since the items and buttons keep the texts they
// are given here.
void RepairPanel::Localize(std::string_view section) {
    const auto text = [&](std::string_view key) { return Localization::GetString(section, key); };
    const std::string zennars = Localization::GetCommonString("zennars");
    arkonLife.words = {
        .description = text("repairArkon"), .unit = text("life"), .forString = text("for"), .zennarString = zennars};
    arkonEnergy.words = {
        .description = text("refuelArkon"), .unit = text("energy"), .forString = text("for"), .zennarString = zennars};
    SetText(life.button->object(), "Text", text("repair"));
    SetText(energy.button->object(), "Text", text("refuel"));
}

// Enables by need alone, without asking whether the player can pay; CheckRestoreButtons applies
// that stricter test. The prices go in first, so a later check judges by this point's prices.
void RepairPanel::Open(const Prices& pointPrices) {
    arkonLife.price = pointPrices.repair;
    arkonEnergy.price = pointPrices.refuel;
    SetEnabled(life, arkonLife.IsLacking(), Change::AtOnce);
    SetEnabled(energy, arkonEnergy.IsLacking(), Change::AtOnce);
}

void RepairPanel::ShowTower() {
    Show(life, arkonLife);
    Show(energy, arkonEnergy);
}

void RepairPanel::CheckRestoreButtons() {
    SetEnabled(life, IsOnOffer(arkonLife), Change::Springy);
    SetEnabled(energy, IsOnOffer(arkonEnergy), Change::Springy);
}

// Reads the buttons, not the tower, so the answer is only as fresh as the last call that set them.
// After DisableButtons it is false.
bool RepairPanel::OffersAnything() const {
    return life.button->interactable || energy.button->interactable;
}

void RepairPanel::SetEnabled(const Gauge& gauge, bool enabled, Change change) const {
    engine::SceneObject& button = gauge.button->object();
    SetButtonEnabled(*gauge.button, enabled);
    Find<engine::Label>(button, "Text").setColor(enabled ? gauge.captionColor : engine::kWhite);

    const float scale = enabled ? 1 : kDisabledScale;
    // A spring still running from an earlier change would pull the button away from the scale set
    // below.
    engine::killTweens(button);
    if (change == Change::AtOnce) {
        button.setLocalScale(scale);
    } else {
        engine::tweenScale(button, scale, kSpringSeconds).ease(engine::Ease::InElastic);
    }
}

// Fills the tower without a question. The bars and buttons are not touched here; ShowTower and
// CheckRestoreButtons bring them up to date.
void RepairPanel::FullRestore() {
    arkonLife.RestoreToMax();
    arkonEnergy.RestoreToMax();
}

void RepairPanel::ArkonRepair(int /*idx*/) {
    // One window serves both questions, so a press while it is open is ignored.
    if (YesNoWindow::instance->IsOpen()) return;
    Offer(arkonLife, life);
    // Read only after Offer, because the window's Create call in there comes first and this result
    // belongs to the item just offered.
    const bool allowed = PopoutZennarScoreRK::instance->resultSc == BuyResult::AllowToBuy;
    engine::logInfo("ArkonRepair called, {}AllowToBuy!", allowed ? "" : "NOT ");
    // With nothing to agree to, the No button merely closes the message, so it reads as an
    // acknowledgement.
    if (!allowed) YesNoWindow::instance->SetNoText(Localization::GetCommonString("ok"));
}

void RepairPanel::ArkonRefuel(int /*idx*/) {
    if (YesNoWindow::instance->IsOpen()) return;
    Offer(arkonEnergy, energy);
    if (PopoutZennarScoreRK::instance->resultSc != BuyResult::AllowToBuy)
        YesNoWindow::instance->SetNoText(Localization::GetString("TransitionMenu", "ok"));
    TransitionMenuRK2& hub = *TransitionMenuRK2::instance;
    // The changed caption would otherwise stay on the shared window for its next question. The hub
    // hosts both the subscription and the delayed call.
    YesNoWindow::instance->No.subscribe(hub, [&hub](int /*idx*/) {
        UIAnimation::DoCall(hub, [] { YesNoWindow::instance->RestoreDefaultTexts(); }, kRestoreCaptionsDelay);
    });
}

void RepairPanel::DisableButtons() {
    // Changes only whether the buttons respond. Their scale and caption colour stay as they are,
    // unlike in SetEnabled, so nothing springs while the question opens.
    life.button->interactable = energy.button->interactable = false;
}

void RepairPanel::ActivateButtons() {
    TransitionMenuRK2::instance->RefreshMoney();
}

// Locks both buttons before the window opens, so neither offer can be pressed behind it. A No
// leads to CheckRestoreButtons, which enables again what is still on offer.
void RepairPanel::Offer(RestoreItem& item, const Gauge& gauge) {
    DisableButtons();
    TransitionMenuRK2& hub = *TransitionMenuRK2::instance;
    // The first callback follows a refusal too, so what follows a purchase goes with the last, which only a purchase
    // runs: the sound, and the end of a running count, which would go on to money that is spent.
    const auto bought = [](RepairPanel& /*panel*/, const AudioClip& clip) {
        TransitionMenuRK2::instance->moneyLabel->EndCount();
        SoundRK::PlayOnce(clip);
    };
    PopoutZennarScoreRK::instance->Create({*this, &RepairPanel::ActivateButtons}, item, true,
                                          {*this, bought, gauge.boughtClip});
    YesNoWindow::instance->No.subscribe(hub, [&hub](int /*idx*/) { hub.CheckRestoreButtons(); });
}

}  // namespace arkon
