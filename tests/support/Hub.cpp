#include "support/Hub.h"

#include "core/save/Prefs.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/profiles/ProfileLogic.h"

namespace harness {

using arkon::TransitionMenuRK2;

void awaitHub(Harness& play) {
    play.runUntil([] { return TransitionMenuRK2::instance && TransitionMenuRK2::instance->create; });
}

void openHub(Harness& play, const Progress& progress) {
    awaitHub(play);
    TransitionMenuRK2& hub = *TransitionMenuRK2::instance;
    hub.DestroyElements();
    for (const auto& [key, value] : progress) arkon::Prefs::SetString(key, value);
    arkon::ProfileLogic::SelectProfile();
    hub.Create(TransitionMenuRK2::State::OutGame);
    play.step();
}

}  // namespace harness
