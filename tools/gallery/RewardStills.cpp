/*
 * Reaches the reward, skin, tutorial and title screens much as a player would, by pressing buttons
 * found by their path and letting time run. The scenes are chained: many begin with the one before
 * them and add their own presses, so a change to offers() or victory() carries over to every scene
 * built on it. InBothLanguages registers each scene twice, once as it is and once in Russian.
 */
#include "core/localization/Localization.h"
#include "engine/platform/Calendar.h"
#include "gallery/Still.h"
#include "menus/tutorial/TutorialCenter.h"
#include "progression/results/ScoreMenuRK.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace {

using namespace arkon;
using harness::Harness;

// Presses that wait at least this long let the whole video play. videoAt() stops sooner, at 1.5,
// 3.6 and 5.3 seconds, to catch it midway.
constexpr double kVideo = 6.2;  ///< Seconds.

// Lets the game run after the tap, so that whatever the tap opens has come in before the next
// press looks for its button.
void press(Harness& play, std::string_view button, double seconds = 0.6) {
    harness::tap(play, button);
    play.run(seconds);
}

void offers(Harness& play) {
    harness::openHub(play,
                     {{"playerName", "Alexandra"}, {"playerLevel", "8"}, {"playerScore", "2400"}, {"arkonLife", "90"}});
    play.run(2.4);
}

void gift(Harness& play) {
    offers(play);
    press(play, "ButtonDailyBonus");
}

void locked(Harness& play) {
    gift(play);
    press(play, "HubCanvas/AwardPanelGroup/Button");
    press(play, "ButtonAdsRewardMoney", kVideo);
    // The same panel button is pressed a second time: first it answered the daily gift, now the
    // money from the video.
    press(play, "HubCanvas/AwardPanelGroup/Button", 3);
}

void repaired(Harness& play) {
    offers(play);
    press(play, "ButtonAdsRewardRepair", kVideo + 0.5);
}

void refilled(Harness& play) {
    // The start of the restoring is stamped with the present moment, so that no time already
    // passed counts towards refilling the empty store.
    harness::openHub(play, {{"PlayerUranusEnergy", "0"},
                            {"PlayerUranusEnergyStartRestoreUranusTime", engine::formatDateTime(engine::now())}});
    press(play, "AdsGetUranusGroup/Button", kVideo + 0.5);
}

// Makes a scene that stops `seconds` into the video. The number is captured by value, because the
// scene runs after this call has returned.
auto videoAt(double seconds) {
    return [seconds](Harness& play) {
        offers(play);
        press(play, "ButtonAdsRewardMoney", seconds);
    };
}

void skins(Harness& play) {
    offers(play);
    press(play, "HubCanvas/SkinsButton");
}

void skinQuestion(Harness& play) {
    skins(play);
    play.tap(harness::centerOf("SkinCanvas/redArmy"));
    press(play, "SkinCanvas/SetButton");
}

void skinWorn(Harness& play) {
    skinQuestion(play);
    press(play, "YesNoCanvas/YesButton", 1.2);
    // The press in skinQuestion() brought up the question; with Yes given, this one puts the skin
    // on.
    press(play, "SkinCanvas/SetButton");
}

void skinOnHub(Harness& play) {
    skinWorn(play);
    press(play, "SkinCanvas/BackButton", 2.4);
}

void skinInBattle(Harness& play) {
    skinOnHub(play);
    // A plain tap and not press(): awaitBattle does the waiting here, however long the battle
    // takes to come up.
    harness::tap(play, "HubCanvas/NextButton");
    harness::awaitBattle(play);
    play.run(6);
}

// Takes a pointer to the method and not a bound object, because the table below is built at
// start-up, while TutorialCenter::instance is read only when the scene runs.
auto tutorial(void (TutorialCenter::*open)()) {
    return [open](Harness& play) {
        offers(play);
        (*TutorialCenter::instance.*open)();
        play.run(6);
    };
}

/// The first level, played to its end, so that the results list what was killed.
void victory(Harness& play) {
    harness::startBattle(play);
    harness::fightUntil(play, [] { return ScoreMenuRK::instance->create; });
    play.run(1);
}

void doubled(Harness& play) {
    victory(play);
    press(play, "Ads2xButton", kVideo + 0.5);
}

void doubleLocked(Harness& play) {
    doubled(play);
    press(play, "VictoryCanvas/AwardPanelGroup/Button", 2);
}

void title(Harness& play) {
    victory(play);
    press(play, "MainmenuButton", 1.2);
}

/// As a phone and as a tablet, in English and in Russian.
struct InBothLanguages {
    InBothLanguages(const std::string& name, const std::function<void(Harness&)>& arrange) {
        const auto inRussian = [arrange](Harness& play) {
            // The hub has to be up before the language is set, and `arrange` comes last so that
            // the screens it opens appear in Russian.
            harness::awaitHub(play);
            Localization::SetLanguage(Localization::Languages::Russian);
            arrange(play);
        };
        // A temporary is enough: its constructor has already copied both stills into the gallery's
        // list.
        gallery::Topic{{name, arrange, gallery::On::Both, true},
                       {name + "-russian", inRussian, gallery::On::Both, true}};
    }
};

// The elements hold no data. Building the vector is what registers the stills, so its 18 rows add
// 36 of them.
const std::vector<InBothLanguages> kStills{
    {"rewards-offers", offers},
    {"rewards-gift", gift},
    {"rewards-locked", locked},
    {"rewards-repaired", repaired},
    {"rewards-refilled", refilled},
    {"rewards-doubled", doubled},
    {"rewards-double-locked", doubleLocked},
    {"rewards-video-horde", videoAt(1.5)},
    {"rewards-video-arsenal", videoAt(3.6)},
    {"rewards-video-finale", videoAt(5.3)},
    {"skins-new", skins},
    {"skins-question", skinQuestion},
    {"skins-worn", skinWorn},
    {"skins-on-hub", skinOnHub},
    {"skins-in-battle", skinInBattle},
    {"tutorial-welcome", tutorial(&TutorialCenter::StartWelcome)},
    {"tutorial-specials", tutorial(&TutorialCenter::ShowSpecialsTutorial)},
    {"title-screen", title},
};

}  // namespace
