#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {

enum class VideoResult : std::uint8_t { Finished, Skipped, Failed };

/// Hears what becomes of the videos. A placement names one kind of video that the service can show.
class VideoListener {
public:
    virtual ~VideoListener() = default;

    virtual void OnAdReady(std::string_view placement) = 0;
    virtual void OnAdStarted(std::string_view placement) = 0;
    /// Once for every start.
    virtual void OnAdFinished(std::string_view placement, VideoResult result) = 0;
    /// In place of a start.
    virtual void OnAdError(std::string_view message) = 0;
};

/// Shows the videos that the player may watch for a reward. No report comes inside the call that caused it.
class VideoService {
public:
    virtual ~VideoService() = default;

    /// Until it is gone.
    Ref<VideoListener> listener;

    virtual void initialize(std::string_view gameId, bool testMode) = 0;
    virtual std::string_view defaultPlacement() const = 0;
    virtual bool isReady(std::string_view placement) const = 0;
    virtual void show(std::string_view placement) = 0;
};

}  // namespace engine
