#pragma once

#include <initializer_list>

#include "support/Harness.h"

namespace gallery {

enum class On { Phone, Tablet, Both };

/// One named picture. Each is taken in a run of its own, on a fresh save, and written as NAME-phone.png or
/// NAME-tablet.png.
struct Still {
    std::string name;
    /// Builds or plays up to the moment to show; the next frame is the picture.
    std::function<void(harness::Harness&)> arrange;
    On shownOn = On::Phone;
    bool inGame = false;  ///< Starts from the game's boot scene instead of an empty one.
    /// A screen of its own size in pixels, unless one is asked for; called only when the picture is taken.
    std::function<glm::ivec2()> size;
};

inline std::vector<Still>& allStills() {
    static std::vector<Still> stills;
    return stills;
}

/// Adds the stills of one topic's file to the gallery:
///     const gallery::Topic kTopic{{"hub", openHub, On::Both, true}, {"sparks", showSparks}};
struct Topic {
    Topic(std::initializer_list<Still> stills) { allStills().insert(allStills().end(), stills); }
};

}  // namespace gallery
