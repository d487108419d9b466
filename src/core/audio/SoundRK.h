#pragma once

#include "core/audio/AudioSourceRK.h"

namespace arkon {

/// Sound effects: each is a short-lived object of its own.
class SoundRK {
public:
    static constexpr float kUnitVolume = 0.6f;

    static bool Enable();
    static void SetEnable(bool enable);

    /// False while effects are off. Without a positive `destroyTime` the object stays until someone ends it.
    static engine::Ref<AudioSourceRK> CreateSound(const AudioClip& clip, bool isLoop, float destroyTime = -1,
                                                  float volume = 1);
    /// The usual case: not looped, and gone after the clip's length.
    static engine::Ref<AudioSourceRK> PlayOnce(const AudioClip& clip, float volume = 1);
    static void ClearAllSounds();

    /// Silence and restore the effects and the units' own voices, but not the music.
    static void Pause();
    static void Resume();

    /// Voices need no registering: the pause finds them by their tags.
    static void AddSource(AudioSourceRK& /*source*/) {}
    static void RemoveSource(AudioSourceRK& /*source*/) {}
};

}  // namespace arkon
