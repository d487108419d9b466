#pragma once

#include "core/audio/SoundRK.h"

namespace arkon {

/// Plays a clip once when its object starts.
class PlaySound : public engine::Component {
public:
    AudioClip clip;

    void onStart() override { audioSource = SoundRK::PlayOnce(clip, SoundRK::kUnitVolume); }

private:
    engine::Ref<AudioSourceRK> audioSource;
};

}  // namespace arkon
