/*
 * Picks one source at random when created, and plays it on request. Turning the music on also
 * schedules the next pick for the end of the clip.
 */
#include "core/audio/MusicScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace arkon {

void MusicScript::onCreate() {
    instance = this;
    PickTrack();
}

void MusicScript::TurnOnMusic() {
    const auto source = Current();
    if (!source || !source->clip || source->isPlaying()) return;
    musicOn = true;
    source->play();
    callAfter(source->clip->length(), &MusicScript::NextTrackGenerate);
}

void MusicScript::TurnOffMusic() {
    musicOn = false;
    if (const auto source = Current()) source->stop();
}

void MusicScript::NextTrackGenerate() {
    // The scheduled call can arrive after the music was turned off.
    if (!musicOn) return;
    PickTrack();
    if (const auto source = Current()) source->play();
}

void MusicScript::PickTrack() {
    indexCurrentPlay = engine::looksRandom().index(musicSource.size());
}

engine::Ref<engine::AudioSource> MusicScript::Current() const {
    // With no sources, index 0 is out of range and gives null.
    return indexCurrentPlay < musicSource.size() ? musicSource[indexCurrentPlay] : nullptr;
}

}  // namespace arkon
