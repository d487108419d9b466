#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// What a clip does at its end.
enum class Wrap {
    Once,  ///< Stops, leaving its last pose.
    Loop,
};

/// One part of one node's pose that clips move.
struct ClipChannel {
    enum class Part { Position, Rotation, Scale };

    int node = 0;
    Part part = Part::Position;
    glm::vec4 rest;  ///< Its value in the clips that leave it alone.
};

/// A channel's values through one clip, with straight lines between the keys.
struct ClipTrack {
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<glm::vec4> values;

    glm::vec4 at(float time) const;
};

struct Clip {
    std::string name;
    Wrap wrap = Wrap::Once;
    float length = 0;               ///< Seconds at speed 1.
    std::vector<ClipTrack> tracks;  ///< One for each channel of the set.
};

/// A model's clips. All have the same channels, so any of them blend, and none leaves a trace of its pose in the next.
struct ClipSet {
    std::vector<ClipChannel> channels;
    std::vector<Clip> clips;

    void addClip(std::string name, Wrap wrap);
    /// Adds to the last clip.
    void addTrack(const ClipChannel& channel, ClipTrack track);
};

/// The rotation whose x, y, z and w are in proportion to `value`.
inline glm::quat asRotation(const glm::vec4& value) {
    return glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
}

}  // namespace engine
