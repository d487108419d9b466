/*
 * Wraps one engine audio source and drives it with timed calls from UIAnimation. Delayed starts,
 * delayed volumes and fades are all calls tied to this component, so a new start can cancel them
 * together. Most methods do nothing once the source is gone.
 */
#include "core/audio/AudioSourceRK.h"

#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {

void AudioSourceRK::onCreate() {
    if (!audioSource) audioSource = object().add<engine::AudioSource>();
}

void AudioSourceRK::PlayNew(const AudioClip& clip, bool loop) {
    UIAnimation::StopAllCalls(*this);
    if (!audioSource) {
        Destroy();
        return;
    }
    // With no clip the pending calls are still cancelled, but the source keeps what it had.
    if (!clip) return;
    const bool wasEnabled = audioSource->enabled();
    audioSource->setLoop(loop);
    audioSource->clip = clip;
    // The source is enabled just for the call to play, then put back, so a voice that was disabled
    // stays so.
    audioSource->setEnabled(true);
    audioSource->play();
    audioSource->setEnabled(wasEnabled);
    engine::logInfo("PlayNew, clip name {}", clip->name());
}

void AudioSourceRK::PlayNew(const AudioClip& clip, bool loop, float delay) {
    UIAnimation::StopAllCalls(*this);
    // The clip is captured by value, since the caller's reference may be gone when the delay ends.
    UIAnimation::DoCall(*this, [this, clip, loop] { PlayNew(clip, loop); }, delay);
}

void AudioSourceRK::PlayAndDestroy(const AudioClip& clip, bool loop, float delaydestroy) {
    PlayNew(clip, loop);
    object().destroy(delaydestroy);
}

void AudioSourceRK::SetVolume(float val) {
    if (audioSource) audioSource->setVolume(val);
}

void AudioSourceRK::SetVolume(float val, float delay) {
    UIAnimation::DoCall(*this, [this, val] { SetVolume(val); }, delay);
}

void AudioSourceRK::SetToOn(float time, float volumeTo) {
    if (!audioSource || volumeTo <= audioSource->volume()) return;
    // Fade divides by the time, so zero has to be handled apart.
    if (time > 0) {
        Fade(volumeTo, time, false);
    } else {
        SetVolume(volumeTo);
    }
}

void AudioSourceRK::SetToOff(float time) {
    if (!audioSource) return;
    if (time > 0) {
        Fade(0, time, true);
    } else {
        Destroy();
    }
}

void AudioSourceRK::Fade(float volumeTo, float time, bool thenDestroy) {
    // Volume per second, fixed at the start: from 0.2 to 0.6 in 2 seconds is 0.2. A volume set by
    // others meanwhile shifts where the fade ends.
    const float step = (volumeTo - audioSource->volume()) / time;
    const auto end = [this, thenDestroy] {
        if (thenDestroy) Destroy();
    };
    const auto progress = [this, step] { SetVolume(audioSource->volume() + step * engine::frameTime()); };
    UIAnimation::NewUpdate(*this, {}, end, progress, time);
}

void AudioSourceRK::Enable(bool setEnable) {
    if (audioSource) audioSource->setEnabled(setEnable);
}

void AudioSourceRK::PauseVolume() {
    SetSilenced(true);
}

void AudioSourceRK::ResumeVolume() {
    SetSilenced(false);
}

void AudioSourceRK::SetSilenced(bool silenced) {
    if (!audioSource) return;
    audioSource->setVolume(silenced ? 0 : 1);
    audioSource->setMuted(silenced);
    audioSource->setEnabled(!silenced);
}

void AudioSourceRK::Destroy() {
    object().destroy();
}

}  // namespace arkon
