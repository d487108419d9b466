/*
 * Arranges the results of a won battle and the screens for the player's profiles. One victory is
 * really fought, while the other overwrites the battle's counters and then calls the win directly.
 * The profile scenes start from the hub and are chained: renaming() continues profilesInRussian(),
 * which switches the language and then plays profiles().
 */
#include "battle/tower/ArkonScript.h"
#include "core/save/Prefs.h"
#include "gallery/Still.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace {

using namespace arkon;
using gallery::On;
using harness::Harness;

void firstVictory(Harness& play) {
    harness::startBattle(play);
    harness::fightUntil(play, [] { return ScoreMenuRK::instance->create; });
    play.run(1);
}

/// Every row at once, in Russian.
void fullestVictory(Harness& play) {
    harness::startBattle(play, {.level = 18, .quiet = true});
    Localization::SetLanguage(Localization::Languages::Russian);
    Level& battle = *Level::instance;
    int count = 0;
    // Each entry gets three more than the one before, 3, 6, 9 and so on, in the order in which the
    // dictionary is walked.
    for (auto& [unit, kills] : battle.killsDictionary) kills = count += 3;
    // The higher the combo's enum value, the fewer times it was made: a value of 2 gives 12, and 5
    // gives 4 after rounding down. The value must not be zero.
    for (auto& [combo, times] : battle.comboCounts) times = 24 / static_cast<int>(combo);
    battle.currentLevelScore = 4210;
    battle.levelScore = 128000;
    battle.runAways = 7;
    ArkonScript::instance->wasHitted = true;
    // Called last, so that the results are drawn from the numbers put in place above.
    battle.FiveSecondWinDelay();
    play.run(1);
}

void profiles(Harness& play) {
    harness::openHub(play, {{"playerLevel", "14"}, {"playerScore", "12840"}});
    for (const char* name : {"Alexandra", "<size=9>Max"}) ProfileLogic::NewProfile(name);
    Prefs::SetNum(1);
    harness::tap(play, "HubCanvas/ProfileGroup");
    play.run(0.5);
}

void profilesInRussian(Harness& play) {
    harness::awaitHub(play);
    Localization::SetLanguage(Localization::Languages::Russian);
    profiles(play);
}

void renaming(Harness& play) {
    profilesInRussian(play);
    harness::tap(play, "ProfilesCanvas/ChangeButton");
    play.run(1);
}

const gallery::Topic kTopic{
    {"results", firstVictory, On::Both, true},
    {"results-russian", fullestVictory, On::Both, true},
    {"profiles", profiles, On::Both, true},
    {"profiles-russian", profilesInRussian, On::Both, true},
    {"profiles-rename-russian", renaming, On::Both, true},
};

}  // namespace
