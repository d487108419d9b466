#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound file. Opening it reads only its length; the samples are decoded when it is first heard.
class SoundClip {
public:
    static constexpr std::string_view kExtension = ".ogg";

    using Samples = std::vector<std::int16_t>;  ///< Channels interleaved.
    struct Format {
        int channels = 1;  ///< 1 or 2.
        int sampleRate = 44100;
        std::int64_t frames = 0;
    };

    /// Null when the file is no mono or stereo sound.
    static std::shared_ptr<SoundClip> read(const std::filesystem::path& file);

    SoundClip(std::filesystem::path path, Format layout) : file(std::move(path)), format_(layout) {}

    /// The file's name without its extension.
    std::string name() const { return file.stem(); }
    /// Seconds.
    float length() const { return static_cast<float>(format_.frames) / static_cast<float>(format_.sampleRate); }
    const Format& format() const { return format_; }

    /// Reads the whole file, on any thread. Empty when it can't be read any more.
    Samples decode() const;

private:
    std::filesystem::path file;
    Format format_;
};

}  // namespace engine
