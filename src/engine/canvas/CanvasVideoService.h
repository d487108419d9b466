#pragma once

#include <string>
#include <vector>

#include "engine/platform/VideoService.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Image;
class Label;

/// The desktop's video service. It needs no network: its one clip is a canvas that animates itself while it is shown.
class CanvasVideoService : public Component, public VideoService {
public:
    std::vector<std::string> placements;  ///< The first is the default.
    float length = 0;                     ///< Of the clip, in seconds.
    Ref<SceneObject> clip;                ///< Inactive between views.
    Ref<Label> countdown;
    Ref<Image> progress;

    void initialize(std::string_view gameId, bool testMode) override;
    std::string_view defaultPlacement() const override { return placements.front(); }
    bool isReady(std::string_view placement) const override;
    /// Does nothing during another view.
    void show(std::string_view placement) override;

    /// For the clip's skip button.
    void skip() { skipped = true; }
    /// Seconds into the clip. They pass in real time, but not while the application is paused.
    float elapsed() const { return elapsed_; }

private:
    Routine announce();
    Routine play(std::string placement);

    float elapsed_ = 0;
    bool initialized = false;
    bool busy = false;
    bool skipped = false;
};

}  // namespace engine
