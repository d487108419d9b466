#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace arkon {

/// Plays a random one of its sources, and another when that one's clip is over.
class MusicScript : public engine::Component {
public:
    static inline engine::Ref<MusicScript> instance;

    std::vector<engine::Ref<engine::AudioSource>> musicSource;

    void onCreate() override;

    void TurnOnMusic();
    void TurnOffMusic();
    void NextTrackGenerate();

private:
    void PickTrack();
    /// False when there are no sources.
    engine::Ref<engine::AudioSource> Current() const;

    bool musicOn = false;
    std::size_t indexCurrentPlay = 0;
};

}  // namespace arkon
