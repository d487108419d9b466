/*
 * Holds one voice from the mixer and copies the component's settings onto it. Each setter stores
 * its value before passing it on, so it also reaches a voice that play() starts later.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4;

}  // namespace

void AudioSource::play(float delay) {
    voice->reset();
    if (!clip || !object().activeInScene()) return;
    *voice = mixer().start({.clip = clip, .delay = delay});
    applySettings();
}

bool AudioSource::isPlaying() const {
    return *voice && !(*voice)->paused && !(*voice)->finished();
}

float AudioSource::position() const {
    return !*voice || (*voice)->finished() ? 0 : static_cast<float>((*voice)->position);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applySettings();
}

void AudioSource::setVolume(float volume) {
    // Negative and NaN volumes fail the comparison and become 0.
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    applySettings();
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    applySettings();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, kLowestPitch, kHighestPitch);
    applySettings();
}

void AudioSource::onEnable() {
    // A voice held while the component was disabled is still here, so it resumes instead of
    // starting over.
    if (playOnCreate && !*voice) play();
    applySettings();
}

void AudioSource::onDisable() {
    // If only the component is disabled, the voice stays and applySettings() pauses it.
    if (!object().activeInScene()) stop();
    applySettings();
}

void AudioSource::applySettings() {
    if (!*voice || (*voice)->finished()) return;
    Voice& sound = **voice;
    sound.loop = loop_;
    sound.paused = !isRunning();
    sound.volume = muted_ ? 0 : volume_;
    sound.pitch = pitch_;
}

}  // namespace engine
