#include "specials/kinds/SpecialTimeSlow.h"

#include "core/app/GUIMain.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Time.h"

namespace arkon {

void SpecialTimeSlow::setSettings(const std::string& name) {
    SpecialContinious::setSettings(name);
    timeScale = XMLTest::GetFloat(name, "Scale");
}

void SpecialTimeSlow::TurnOn() {
    SpecialContinious::TurnOn();
    SoundRK::PlayOnce(audioClips[Start]);
    engine::setTimeScale(timeScale);
    playEnd = false;
}

void SpecialTimeSlow::Timer() {
    SpecialContinious::Timer();
    // The sound ends with the slowing.
    if (playEnd || lastTimeToExist > audioClips[End]->length()) return;
    SoundRK::PlayOnce(audioClips[End]);
    playEnd = true;
}

void SpecialTimeSlow::OnTurnOff() {
    SpecialContinious::OnTurnOff();
    // A pause remembers the pace that it interrupted, so it has to begin anew.
    const bool paused = GUIMain::IsPause();
    if (paused) GUIMain::SetUnPause();
    engine::setTimeScale(1);
    if (paused) GUIMain::SetPause();
}

}  // namespace arkon
