#include "autoplay/Campaigner.h"

#include "autoplay/Fighter.h"
#include "autoplay/Navigation.h"
#include "autoplay/Shopping.h"

namespace autoplay {
namespace {

// Seconds.
constexpr double kTutorialDelay = 2;  ///< By then the hub has opened any tutorial that is due.
constexpr double kLongestWaitForEnergy = 30 * 60;

}  // namespace

void Campaigner::playRound() {
    if (!isOnHub()) settleOnHub();
    restoreTower(session);
    if (habits.shops) buyUpgrades(session);
    settleOnHub();
    startBattle();
    settleOnHub();
}

void Campaigner::settleOnHub() {
    do {
        leaveForHub();
        session.wait(kTutorialDelay);
    } while (!isOnHub());
}

void Campaigner::leaveForHub() {
    Fighter fighter(session);
    returnToHub(session, [&] { habits.fights ? fighter.fight() : session.step(); });
}

/// The button stays locked for as long as the battle energy is short.
void Campaigner::startBattle() {
    for (const double start = session.now(); session.tap("HubCanvas/NextButton"); session.wait(kScreenChangeTime)) {
        if (session.now() > start + kLongestWaitForEnergy) throw Failure("The hub can't be left: no battle starts");
    }
}

}  // namespace autoplay
