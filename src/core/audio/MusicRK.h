#pragma once

#include <string_view>

#include "core/audio/AudioSourceRK.h"

namespace arkon {

/// Plays the tracks "mainTheme", "gameBackground", "pause" and "menuWin", each at most once at a time.
/// A stopped track fades for `time` seconds of game time, but is forgotten at once and may start again meanwhile.
class MusicRK {
public:
    static bool Enable();
    static void SetEnable(bool enable);

    /// False when music is off, or the track is unknown or already playing.
    static engine::Ref<AudioSourceRK> PlayMusic(std::string_view musicName, float volume = 0.6f);
    static void StopMusic(std::string_view musicName, float time = 2);
    static void StopAllMusicExcept(std::string_view musicName, float time = 1);
    static void StopAllMusic(float time = 1);
    /// Ends everything with no fade.
    static void RemoveAllMusic();
};

}  // namespace arkon
