#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SoundClip;
}  // namespace engine

namespace arkon {

using AudioClip = std::shared_ptr<engine::SoundClip>;

/// One voice of the game, with delayed starts and fades. All its times are seconds of game time.
class AudioSourceRK : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  ///< Added to the object when this is created.

    void onCreate() override;

    /// Each of these first cancels whatever start or fade is pending.
    void PlayNew(const AudioClip& clip, bool loop);
    void PlayNew(const AudioClip& clip, bool loop, float delay);
    void PlayAndDestroy(const AudioClip& clip, bool loop, float delaydestroy);
    void PlayAndDestroy(const AudioClip& clip, float delaydestroy) { PlayAndDestroy(clip, false, delaydestroy); }

    void SetVolume(float val);
    void SetVolume(float val, float delay);
    /// Fades up to `volumeTo`; never down.
    void SetToOn(float time, float volumeTo);
    /// Fades out, then destroys the object.
    void SetToOff(float time);

    void Enable(bool setEnable);
    void PauseVolume();
    /// Comes back at full volume.
    void ResumeVolume();

    /// Destroys the whole object.
    void Destroy();

private:
    void Fade(float volumeTo, float time, bool thenDestroy);
    void SetSilenced(bool silenced);
};

}  // namespace arkon
