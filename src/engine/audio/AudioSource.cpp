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
    std::erase_if(*sounds, [](const Sound& sound) { return sound.isMain; });
    start(clip, delay, {.isMain = true});
}

void AudioSource::playOnce(std::shared_ptr<SoundClip> other, float volumeScale) {
    start(std::move(other), 0, {.volumeScale = volumeScale});
}

void AudioSource::pause() {
    for (Sound& sound : *sounds) sound.paused = true;
    applySettings();
}

void AudioSource::resume() {
    for (Sound& sound : *sounds) sound.paused = false;
    applySettings();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(*sounds,
                               [](const Sound& sound) { return !sound.voice->paused && !sound.voice->finished(); });
}

float AudioSource::position() const {
    const auto main = std::ranges::find(*sounds, true, &Sound::isMain);
    return main == sounds->end() || main->voice->finished() ? 0 : static_cast<float>(main->voice->position);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applySettings();
}

void AudioSource::setVolume(float volume) {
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
    if (playOnCreate && sounds->empty()) play();
    applySettings();
}

void AudioSource::onDisable() {
    if (!object().activeInScene()) stop();
    applySettings();
}

void AudioSource::start(std::shared_ptr<SoundClip> what, float delay, Sound sound) {
    if (!what || !object().activeInScene()) return;
    std::erase_if(*sounds, [](const Sound& old) { return old.voice->finished(); });
    sound.voice = mixer().start({.clip = std::move(what), .delay = delay});
    sounds->push_back(std::move(sound));
    applySettings();
}

void AudioSource::applySettings() {
    for (const Sound& sound : *sounds) {
        Voice& voice = *sound.voice;
        if (voice.finished()) continue;
        voice.loop = loop_ && sound.isMain;
        voice.paused = sound.paused || !isRunning();
        voice.volume = muted_ ? 0 : volume_ * sound.volumeScale;
        voice.pitch = pitch_;
    }
}

}  // namespace engine
