/*
 * Starts and stops the music tracks by name, each as a voice on its own child of a shared parent.
 * The map playingNow decides whether a track counts as playing; an entry goes in when the voice
 * starts and comes out when its fade begins.
 */
#include "core/audio/MusicRK.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/Tags.h"
#include "engine/Resettable.h"
#include "engine/audio/SoundClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace arkon {
namespace {

struct Track {
    std::string_view name;
    std::string_view path;
};

// "mainTheme" and "pause" share a sound but have separate names, so one doesn't block the other.
constexpr std::array musicsList{
    Track{"mainTheme", "Sounds/Music/soundtrack_main_theme"},
    Track{"gameBackground", "Sounds/Music/game_ music"},
    Track{"pause", "Sounds/Music/soundtrack_main_theme"},
    Track{"menuWin", "Sounds/Music/menu_win_music"},
};

engine::Resettable<bool> work;
engine::Resettable<std::map<std::string_view, engine::Ref<AudioSourceRK>>> playingNow;  ///< Keys are musicsList's.
engine::Ref<engine::SceneObject> musicParent;

}  // namespace

bool MusicRK::Enable() {
    return work;
}

void MusicRK::SetEnable(bool enable) {
    // Affects new starts only; tracks already playing go on.
    work = enable;
}

engine::Ref<AudioSourceRK> MusicRK::PlayMusic(std::string_view musicName, float volume) {
    const auto* track = std::ranges::find(musicsList, musicName, &Track::name);
    if (!Enable() || playingNow->contains(musicName) || track == musicsList.end()) return {};
    if (!musicParent) musicParent = engine::createObject("MusicParent");

    engine::SceneObject& object = musicParent->addChild(std::string(musicName));
    object.setTag(tags::kMusic);
    auto& voice = object.add<AudioSourceRK>();
    voice.SetVolume(volume);
    voice.PlayNew(engine::load<engine::SoundClip>(track->path), true);
    // The key is the name from the list, which lasts as long as the program; the caller's text may
    // not.
    playingNow->emplace(track->name, voice);
    return voice;
}

void MusicRK::StopMusic(std::string_view musicName, float time) {
    // The voice may have been destroyed already, in which case only the entry is removed.
    if (const auto playing = playingNow->extract(musicName); playing && playing.mapped())
        playing.mapped()->SetToOff(time);
}

void MusicRK::StopAllMusicExcept(std::string_view musicName, float time) {
    // Walks the fixed list, as StopMusic takes entries out of the map.
    for (const Track& track : musicsList) {
        if (track.name != musicName) StopMusic(track.name, time);
    }
}

void MusicRK::StopAllMusic(float time) {
    StopAllMusicExcept("", time);
}

void MusicRK::RemoveAllMusic() {
    if (musicParent) musicParent->destroy();
    musicParent = engine::createObject("MusicParent");
    // A leftover entry would keep its track from ever starting again.
    playingNow->clear();
}

}  // namespace arkon
