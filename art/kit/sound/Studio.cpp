#include "kit/sound/Studio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.h>

namespace art::sound {
namespace {

constexpr float kKnee = 0.4F;         ///< Samples above this are squeezed...
constexpr float kCeiling = 0.7F;      ///< ...to stay under this, which leaves the encoder room to overshoot.
constexpr float kInaudible = 0.004F;  ///< Share of the peak.
constexpr float kLowestHertz = 28;
constexpr double kVorbisQuality = 0.5;
/// At the usual quality, the step between the coding errors at a loop's two ends clicks in a smooth hum.
constexpr double kSeamQuality = 1;

/// The RMS of the loudest fifth of a second, without the deep bass, which the ear hardly counts.
float loudestMoment(const Sound& sound) {
    const std::vector<float> heard = sound.highPass(90, 0.5F).samples;
    const std::size_t window = samplesIn(0.2F);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        highest = std::max(highest, energy);
    }
    return static_cast<float>(std::sqrt(highest / window));
}

float limited(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void encode(const std::filesystem::path& path, std::span<const float> interleaved, int channels, double quality) {
    SF_INFO format{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    const auto fail = [&] { throw std::runtime_error(fmt::format("{}: {}", path.string(), sf_strerror(file.get()))); };
    if (!file) fail();
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder copies what it is given onto the stack.
    constexpr std::size_t kBlock = 8192;
    for (std::size_t start = 0; start < interleaved.size(); start += kBlock) {
        const auto count = static_cast<sf_count_t>(std::min(kBlock, interleaved.size() - start));
        if (sf_write_float(file.get(), &interleaved[start], count) != count) fail();
    }
}

}  // namespace

void Studio::effect(std::string_view name, Loudness loudness, const Sound& sound) const {
    Sound trimmed = sound.highPass(kLowestHertz);
    const float floor = kInaudible * trimmed.peak();
    while (std::abs(trimmed.samples.back()) < floor) trimmed.samples.pop_back();
    trimmed = trimmed.held(0.0003F, 0.01F);
    write(name, loudness, {&trimmed, 1}, kVorbisQuality);
}

void Studio::exact(std::string_view name, Loudness loudness, const Sound& sound) const {
    write(name, loudness, {&sound, 1}, kSeamQuality);
}

void Studio::music(std::string_view name, Loudness loudness, const Stereo& channels) const {
    write(name, loudness, channels, kVorbisQuality);
}

void Studio::write(std::string_view name, Loudness loudness, std::span<const Sound> channels, double quality) const {
    float level = 0;
    for (const Sound& channel : channels) level = std::max(level, loudestMoment(channel));
    const float gain = std::pow(10.0F, -static_cast<float>(loudness) / 20) / level;
    if (!std::isfinite(gain)) throw std::runtime_error(fmt::format("The sound {} is silent or broken", name));

    std::vector<float> interleaved;
    for (std::size_t i = 0; i < channels.front().samples.size(); ++i) {
        for (const Sound& channel : channels) interleaved.push_back(limited(gain * channel.samples[i]));
    }
    encode(oven.file(fmt::format("{}/{}", folder, name), ".ogg"), interleaved, static_cast<int>(channels.size()),
           quality);
}

}  // namespace art::sound
