/*
 * Spends the player's money through the same buttons a person would tap. buyUpgrades asks
 * bestBargain for the best affordable card, buys it and asks again, since each purchase changes
 * prices and money; it ends when there is no offer left.
 */
#include "autoplay/Shopping.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "autoplay/Navigation.h"
#include "core/device/TextureSelector.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/upgrades/Upgrade.h"
#include "support/CanvasProbe.h"

namespace autoplay {

using namespace arkon;

namespace {

/// How much the player will pay for a level of each of the tower's upgrades, against 1 for a level of a special.
constexpr std::array<float, UpgradeMenuRK::kTileNames.size()> kAppetites{
    1,     // Life
    0.7f,  // Its regeneration
    0.7f,  // Energy
    1,     // Its regeneration
    1.5f,  // Power
    1,     // Sphere
    0.7f,  // More bolts
    1.2f,  // Chain
};
/// A new toy is worth this many levels of an old one.
constexpr float kNovelty = 4;

/// A card of the upgrade screen.
struct Offer {
    const Upgrade* upgrade = nullptr;
    bool isSpecial = false;
    int index = 0;
};

// Rates a card by appetite times novelty over price. An unowned upgrade with appetite 1.5 at a
// price of 300 is worth 1.5 * 4 / 300 = 0.02, and beats an owned special at 100, worth 0.01. On a
// tie the earlier card stays, so the tower's upgrades go before specials. Empty when nothing can
// be bought.
std::optional<Offer> bestBargain() {
    std::optional<Offer> best;
    float bestValue = 0;
    for (const bool isSpecial : {false, true}) {
        const auto& cards = isSpecial ? UpgradeMenuRK::instance->activeGrades : UpgradeMenuRK::instance->passiveGrades;
        for (int index = 0; index < std::ssize(cards); ++index) {
            const Upgrade& upgrade = *cards[index];
            const float value =
                (isSpecial ? 1 : kAppetites.at(index)) * (upgrade.level == 0 ? kNovelty : 1) / upgrade.price;
            if (value <= bestValue || upgrade.IsBuyAble(Moneta::Score) != BuyResult::AllowToBuy) continue;
            bestValue = value;
            best = {&upgrade, isSpecial, index};
        }
    }
    return best;
}

std::string priceButtonOf(const Offer& offer) {
    if (!offer.isSpecial) return fmt::format("UpgradesGroup/{}/Button", UpgradeMenuRK::kTileNames.at(offer.index));
    // The index is appended directly, so index 2 gives UpgradeGrid/Cell2 on a phone and
    // SpecialsGroupPad/2 elsewhere.
    const std::string_view cells = TextureSelector::IsPhone() ? "UpgradeGrid/Cell" : "SpecialsGroupPad/";
    return fmt::format("UpgradeCanvas/{}{}/ButtonUpgrade", cells, offer.index);
}

void confirmIfAsked(Session& session) {
    // The question needs a moment to appear. When none does, the tap is taken to have been enough.
    session.wait(kReactionTime);
    if (!harness::isShowing("YesNoCanvas/YesButton")) return;
    session.tap("YesNoCanvas/YesButton");
    session.wait(kScreenChangeTime);
}

void buy(Session& session, const Offer& offer) {
    const float price = offer.upgrade->price;
    // A failed tap is no error here: after an earlier purchase the upgrade screen may be open
    // already.
    if (session.tap("LeftPanel/UpgradesButton")) session.wait(kScreenChangeTime);
    session.tap(offer.isSpecial ? "UpgradeCanvas/SpecialsTab" : "UpgradeCanvas/UpgradesTab");
    session.wait(kScreenChangeTime);
    tapInList(session, priceButtonOf(offer), "UpgradeGrid");
    confirmIfAsked(session);

    // The results of the taps above are ignored, and success is read from the card: its price has
    // changed or it can't be bought any more. Without this check buyUpgrades would pick the same
    // offer forever.
    const bool stillOnOffer =
        offer.upgrade->price == price && offer.upgrade->IsBuyAble(Moneta::Score) == BuyResult::AllowToBuy;
    if (stillOnOffer) {
        throw Failure(fmt::format("{} can't be bought: {}", offer.upgrade->upgradeName,
                                  harness::whyUntouchable(priceButtonOf(offer))));
    }
}

}  // namespace

void restoreTower(Session& session) {
    for (const std::string_view button : {"HubCanvas/RepairButton", "HubCanvas/RestoreButton"}) {
        if (session.tap(button)) confirmIfAsked(session);
    }
}

void buyUpgrades(Session& session) {
    while (const auto offer = bestBargain()) buy(session, *offer);
}

}  // namespace autoplay
