/*
 * Builds clips that share one list of channels, and samples their tracks. A new clip gets a
 * resting track for each known channel, and a new channel gives one to each clip, so a channel's
 * index fits the tracks of every clip.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace engine {
namespace {

ClipTrack still(const glm::vec4& value) {
    return {{0}, {value}};
}

/// q and -q are one rotation; with neighbours on the same side, a straight line between them is the short way round.
void alignRotations(std::vector<glm::vec4>& values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (glm::dot(values[i - 1], values[i]) < 0) values[i] = -values[i];
    }
}

}  // namespace

glm::vec4 ClipTrack::at(float time) const {
    // Finds the first key later than `time`, so the divisor below is above zero. With keys at 0
    // and 2, time 0.5 gives next = 1 and a share of 0.25.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return values[next - 1] + (values[next] - values[next - 1]) * share;
}

void ClipSet::addClip(std::string name, Wrap wrap) {
    Clip& clip = clips.emplace_back(Clip{.name = std::move(name), .wrap = wrap});
    for (const ClipChannel& channel : channels) clip.tracks.push_back(still(channel.rest));
}

void ClipSet::addTrack(const ClipChannel& channel, ClipTrack track) {
    Clip& clip = clips.back();
    clip.length = std::max(clip.length, track.times.back());
    // A track that holds one value shrinks to a single key, or to nothing if that is the rest
    // value. The clip's length has counted its last key by then. The track needs at least one key.
    if (std::ranges::count(track.values, track.values.front()) == std::ssize(track.values)) {
        if (track.values.front() == channel.rest) return;
        track = still(track.values.front());
    }
    if (channel.part == ClipChannel::Part::Rotation) alignRotations(track.values);

    const auto isSame = [&](const ClipChannel& known) {
        return known.node == channel.node && known.part == channel.part;
    };
    const std::size_t index = std::ranges::find_if(channels, isSame) - channels.begin();
    if (index == channels.size()) {
        channels.push_back(channel);
        for (Clip& each : clips) each.tracks.push_back(still(channel.rest));
    }
    clip.tracks[index] = std::move(track);
}

}  // namespace engine
