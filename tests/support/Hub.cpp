/*
 * Brings the hub up and rebuilds it around a given progress.
 */
#include "support/Hub.h"

#include <limits>

#include "core/save/Prefs.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/tutorial/TutorialCenter.h"
#include "progression/profiles/ProfileLogic.h"

namespace harness {

using arkon::TransitionMenuRK2;

void holdTutorials() {
    arkon::TutorialCenter::instance->welcomeBeforelevel = 0;
    // No level is above the largest int, so this threshold stays out of reach.
    arkon::TutorialCenter::instance->specialShowlevel = std::numeric_limits<int>::max();
}

void awaitHub(Harness& play) {
    play.runUntil([] { return TransitionMenuRK2::instance && TransitionMenuRK2::instance->create; });
    holdTutorials();
}

void openHub(Harness& play, const Progress& progress) {
    awaitHub(play);
    TransitionMenuRK2& hub = *TransitionMenuRK2::instance;
    // The old elements go before the values are written, and Create comes after SelectProfile, so
    // the hub is built from the new progress.
    hub.DestroyElements();
    for (const auto& [key, value] : progress) arkon::Prefs::SetString(key, value);
    arkon::ProfileLogic::SelectProfile();
    hub.Create(TransitionMenuRK2::State::OutGame);
    play.step();
}

}  // namespace harness
