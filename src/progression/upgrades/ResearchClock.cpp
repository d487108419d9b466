#include "progression/upgrades/ResearchClock.h"

#include "core/app/GUIMain.h"

namespace arkon {

namespace {

engine::DateTime ThisSecond() {
    return std::chrono::floor<std::chrono::seconds>(engine::now());
}

}  // namespace

void ResearchClock::onCreate() {
    GUIMain::instance->SetDate(ThisSecond());
}

void ResearchClock::onUpdate() {
    const engine::DateTime now = ThisSecond();
    if (now == GUIMain::CurrentDateTime()) return;

    // After a sleep, a stall or a change of the device's clock, the tick has to start from the second before.
    const engine::DateTime before = now - std::chrono::seconds(1);
    if (before != GUIMain::CurrentDateTime()) GUIMain::instance->SetDate(before);
    GUIMain::instance->AddSecond();
}

}  // namespace arkon
