#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "kit/Oven.h"
#include "kit/sound/Song.h"

namespace art::sound {

/// The level of a sound's loudest moment, in decibels below full scale. The more often it plays, the lower.
enum class Loudness { Faint = 29, Quiet = 25, Medium = 21, Loud = 17, Huge = 14 };

/// Levels sounds and writes them as Ogg Vorbis files into one folder of the resources.
class Studio {
public:
    Studio(const Oven& oven, std::string folder) : oven(oven), folder(std::move(folder)) {}

    /// A sound that plays once; its inaudible tail is cut.
    void effect(std::string_view name, Loudness loudness, const Sound& sound) const;
    /// A sound whose length and ends must stay as they are: a loop, or one that the game takes its timing from.
    /// It is coded finer, since a loop's two ends meet only as it plays, each with its own coding error.
    void exact(std::string_view name, Loudness loudness, const Sound& sound) const;
    void music(std::string_view name, Loudness loudness, const Stereo& channels) const;

private:
    /// `quality` is Vorbis's, from 0 to 1.
    void write(std::string_view name, Loudness loudness, std::span<const Sound> channels, double quality) const;

    const Oven& oven;
    std::string folder;
};

}  // namespace art::sound
