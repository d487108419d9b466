/*
 * Stages the upgrade screen in its different states and registers each one in English and in
 * Russian. still() wraps a scene so that the boot is over and the language set before it begins,
 * which the scenes rely on when they reach for the level at once. Most of them go through
 * openMidGame(), which prepares progress, money and upgrade levels and opens one tab, and then tap
 * their way further in.
 */
#include "battle/level/Level.h"
#include "gallery/Still.h"
#include "specials/SpecialsLogic.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Shopping.h"

namespace {

using arkon::SpecialsLogic;
using arkon::UpgradeMenuRK;
using harness::Harness;
using Language = arkon::Localization::Languages;
using Tab = UpgradeMenuRK::Type;

/// A player halfway through the first difficulty, so that every look of a card is on show.
void openMidGame(Harness& play, Tab tab) {
    arkon::Level::instance->levelAccess = 9;
    harness::setMoney(tab == Tab::Active ? 2750 : 1250);
    // The first row spells out std::pair so that the type of the whole list can be deduced; the
    // plain braces after it then follow suit.
    for (const auto& [id, level] : {std::pair{"upgradeArkonMaxLife", 3},
                                    {"upgradeArkonLifeRegen", 1},
                                    {"upgradeArkonMaxEnergy", 4},
                                    {"upgradeLightning", 4},
                                    {"upgradeMultiLightning", 3},
                                    {"upgradeAirStrike", 5},
                                    {"upgradeFreeze", 1},
                                    {"upgradeMines", 2}}) {
        harness::setUpgradeLevel(id, level);
    }
    // Opened last, so that the cards are built from the progress, money and levels set above.
    harness::openUpgradeScreen(play, tab);
}

/// Early in the game, where most specials still wait for their level.
template <int kLevel>
void showEarlySpecials(Harness& play) {
    // Sets no upgrade levels, unlike openMidGame(), so the upgrades stay as a fresh save has them.
    arkon::Level::instance->levelAccess = kLevel;
    harness::setMoney(1000);
    harness::openUpgradeScreen(play, Tab::Active);
    play.run(1);
}

void showUpgrades(Harness& play) {
    openMidGame(play, Tab::Passive);
}

void showUpgradeDetails(Harness& play) {
    showUpgrades(play);
    harness::tap(play, "UpgradeSphere/Details");
    play.run(1);
}

void showSpecials(Harness& play) {
    openMidGame(play, Tab::Active);
    // reachSpecialCell gives back the path of the cell it has reached, and the button's own name
    // is added to it.
    harness::tap(play, harness::reachSpecialCell(play, SpecialsLogic::ElectroWall) + "/ButtonUpgrade");
    // Called for the move alone, to bring the first cell back into view after the tap on another
    // one.
    harness::reachSpecialCell(play, 0);
    play.run(6);
}

void showSpecialInfo(Harness& play) {
    openMidGame(play, Tab::Active);
    harness::tap(play, harness::reachSpecialCell(play, SpecialsLogic::Shield) + "/Button");
    // Gives the info time to open, since the next tap is on a button inside it.
    play.run(0.5);
    harness::tap(play, "SpecialInfo/Button");
    play.run(3);
}

void showPricePopup(Harness& play) {
    showUpgrades(play);
    // Asks for the research by a direct call, without looking for a button, and then gives the
    // popup a second to come in.
    UpgradeMenuRK::instance->Research(UpgradeMenuRK::Chain);
    play.run(1);
}

/// The research of a special ends while its screen is open; caught as the notice has come in.
void showResearchNotice(Harness& play) {
    openMidGame(play, Tab::Active);
    arkon::Upgrade& freeze = harness::upgrade("upgradeFreeze");
    freeze.BuyThis(arkon::Moneta::Score);
    // Plays the research out with the screen open, where moving the calendar would skip the time.
    // The 0.8 seconds are then counted from the very moment it ends.
    play.runUntil([&] { return !freeze.IsResearching(); });
    play.run(0.8);
}

// The scene copies `show` and `language`, as it runs after this call has returned. `name` is not
// used inside it, so it can be moved into the still.
gallery::Still still(std::string name, void (*show)(Harness&), Language language) {
    const auto arrange = [=](Harness& play) {
        harness::finishBoot(play);
        arkon::Localization::SetLanguage(language);
        show(play);
    };
    return {std::move(name), arrange, gallery::On::Both, true};
}

const gallery::Topic kTopic{
    still("upgrades-tower", showUpgrades, Language::English),
    still("upgrades-tower-ru", showUpgrades, Language::Russian),
    still("upgrades-details", showUpgradeDetails, Language::English),
    still("upgrades-details-ru", showUpgradeDetails, Language::Russian),
    still("upgrades-specials", showSpecials, Language::English),
    still("upgrades-specials-ru", showSpecials, Language::Russian),
    still("upgrades-specials-early", showEarlySpecials<3>, Language::English),
    still("upgrades-specials-early-ru", showEarlySpecials<3>, Language::Russian),
    still("upgrades-research", showSpecialInfo, Language::English),
    still("upgrades-research-ru", showSpecialInfo, Language::Russian),
    still("upgrades-popup", showPricePopup, Language::English),
    still("upgrades-popup-ru", showPricePopup, Language::Russian),
    still("upgrades-research-notice", showResearchNotice, Language::English),
    still("upgrades-research-notice-ru", showResearchNotice, Language::Russian),
};

}  // namespace
