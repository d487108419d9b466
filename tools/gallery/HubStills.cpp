#include "battle/level/Level.h"
#include "core/localization/Localization.h"
#include "core/save/Prefs.h"
#include "gallery/Still.h"
#include "progression/upgrades/Upgrade.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"
#include "support/Shopping.h"

namespace {

using arkon::Localization;
using harness::Harness;

constexpr int kTallestTowerLevel = 40;
constexpr double kSettle = 2.4;  ///< Seconds for the hub's opening animations.

/// A damaged tower, half charged. The saved maxima are those that the upgrades give, since life and energy are
/// scaled by the change of maximum when the profile loads.
const harness::Progress kVeteran{
    {"playerName", "Alexandra"},    {"playerLevel", "14"},          {"difficulty", "1"},
    {"playerScore", "12840"},       {"arkonLife", "290"},           {"arkonEnergy", "162"},
    {"arkonLifeMax", "326"},        {"arkonEnergyMax", "325"},      {"upgradeArkonMaxLife", "6"},
    {"upgradeArkonLifeRegen", "4"}, {"upgradeArkonMaxEnergy", "9"}, {"upgradeLightning", "12"},
    {"upgradeMultiLightning", "1"}, {"optionsBlood", "0"},          {"optionsVibro", "0"},
};

/// Opened afresh, so that it reads in the language that was chosen after the boot.
void newPlayer(Harness& play) {
    harness::openHub(play);
    play.run(kSettle);
}

void veteran(Harness& play) {
    harness::openHub(play, kVeteran);
    play.run(kSettle);
}

/// Caught while the side buttons show their names.
void tallestTower(Harness& play) {
    harness::awaitHub(play);
    arkon::Level::instance->arkonMaxLife->maxLevel = kTallestTowerLevel;
    harness::Progress progress = kVeteran;
    progress["upgradeArkonMaxLife"] = std::to_string(kTallestTowerLevel);
    progress["playerScore"] = "1250000";
    harness::openHub(play, progress);
    play.run(0.9);
}

auto afterTapping(const char* button) {
    return [button](Harness& play) {
        veteran(play);
        harness::tap(play, button);
        play.run(0.6);
    };
}

/// With too little money for the whole repair, which is then offered in part.
void partialRepair(Harness& play) {
    harness::Progress progress = kVeteran;
    progress["playerScore"] = "20";
    harness::openHub(play, progress);
    play.run(kSettle);
    harness::tap(play, "HubCanvas/RepairButton");
    play.run(0.6);
}

/// The money has gone since the buttons were last checked.
void refusedRefuel(Harness& play) {
    veteran(play);
    arkon::Prefs::SetFloat("playerScore", 0);
    harness::tap(play, "HubCanvas/RestoreButton");
    play.run(0.6);
}

/// A research that ends while the screen is open, caught as its notice has come in.
void researchEnds(Harness& play) {
    harness::setMoney(5000);
    arkon::Upgrade& freeze = harness::upgrade("upgradeFreeze");
    freeze.BuyThis(arkon::Moneta::Score);
    play.runUntil([&] { return !freeze.IsResearching(); });
    play.run(0.8);
}

void researchNoticeOnHub(Harness& play) {
    newPlayer(play);
    researchEnds(play);
}

auto inRussian(const std::function<void(Harness&)>& arrange) {
    return [arrange](Harness& play) {
        harness::awaitHub(play);
        Localization::SetLanguage(Localization::Languages::Russian);
        arrange(play);
    };
}

constexpr auto kBoth = gallery::On::Both;

const gallery::Topic kTopic{
    {"hub-new", newPlayer, kBoth, true},
    {"hub-new-russian", inRussian(newPlayer), kBoth, true},
    {"hub-veteran", veteran, kBoth, true},
    {"hub-tallest-russian", inRussian(tallestTower), kBoth, true},
    {"hub-repair", afterTapping("HubCanvas/RepairButton"), kBoth, true},
    {"hub-repair-part", partialRepair, kBoth, true},
    {"hub-repair-part-russian", inRussian(partialRepair), kBoth, true},
    {"hub-refuel-russian", inRussian(afterTapping("HubCanvas/RestoreButton")), kBoth, true},
    {"hub-refuel-refused", refusedRefuel, kBoth, true},
    {"hub-refuel-refused-russian", inRussian(refusedRefuel), kBoth, true},
    {"hub-options", afterTapping("HubCanvas/OptionsButton"), kBoth, true},
    {"hub-options-russian", inRussian(afterTapping("HubCanvas/OptionsButton")), kBoth, true},
    {"hub-research-notice", researchNoticeOnHub, kBoth, true},
    {"hub-research-notice-russian", inRussian(researchNoticeOnHub), kBoth, true},
};

}  // namespace
