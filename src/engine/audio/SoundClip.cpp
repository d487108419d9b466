/*
 * Reads a sound file in two steps: read() checks the header and notes the format, decode() later
 * opens the file again for 16-bit samples.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>

#include <sndfile.hh>

namespace engine {

std::shared_ptr<SoundClip> SoundClip::read(const std::filesystem::path& file) {
    const SndfileHandle sound(file.c_str());
    // libsndfile gives SF_COUNT_MAX for a length it can't tell, and decode() sizes its memory by
    // this number.
    const bool knownLength = sound.frames() > 0 && sound.frames() < SF_COUNT_MAX;
    if (sound.error() != SF_ERR_NO_ERROR || !knownLength || sound.channels() > 2) return nullptr;
    return std::make_shared<SoundClip>(file, Format{sound.channels(), sound.samplerate(), sound.frames()});
}

SoundClip::Samples SoundClip::decode() const {
    SndfileHandle sound(file.c_str());
    // A file that no longer opens reports 0 channels, so it ends here too.
    if (sound.channels() != format_.channels) return {};
    // Through floats: a lossy file can overshoot full scale, and the library's own conversion would wrap around.
    std::vector<float> levels(format_.frames * format_.channels);
    // Keeps what was really read: 900 of 1000 stereo frames leave 1800 values.
    levels.resize(sound.readf(levels.data(), format_.frames) * format_.channels);
    Samples samples(levels.size());
    std::ranges::transform(levels, samples.begin(), [](float level) {
        return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * INT16_MAX);
    });
    return samples;
}

}  // namespace engine
