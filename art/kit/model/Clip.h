#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/model/Pose.h"

namespace art::model {

/// How a key is arrived at.
enum class Ease {
    Smooth,  ///< Flows through the key.
    Steady,  ///< At constant speed.
    Strike,  ///< Ever faster, to a dead stop: blows and falls.
    Settle,  ///< Fast at first, then slowing: recoils and wind-ups.
};

struct Key {
    float phase;  ///< 0 at the start of the clip, 1 at its end.
    Pose pose;
    Ease ease = Ease::Smooth;
};

/// The pose at each phase from 0 to 1.
using Motion = std::function<Pose(float)>;

struct Clip {
    std::string name;
    float seconds;
    bool loops;
    Motion motion;

    /// The same clip with a second motion on top.
    Clip plus(const Motion& extra) const;
    Clip named(const std::string& newName) const;
};

/// Keys in order, from phase 0 to phase 1.
Motion keyed(std::vector<Key> keys);

Clip once(const std::string& name, float seconds, const Motion& motion);
Clip once(const std::string& name, float seconds, std::vector<Key> keys);
Clip loop(const std::string& name, float seconds, const Motion& motion);
/// The first key, at phase 0, also closes the loop.
Clip loop(const std::string& name, float seconds, std::vector<Key> keys);

}  // namespace art::model
