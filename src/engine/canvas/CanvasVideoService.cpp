/*
 * Plays a stand-alone clip as a video and reports its course to the listener. Routines spread the
 * work over frames, and `busy` admits one view at a time.
 */
#include "engine/canvas/CanvasVideoService.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Time.h"

namespace engine {

void CanvasVideoService::initialize(std::string_view /*gameId*/, bool /*testMode*/) {
    if (!std::exchange(initialized, true)) startRoutine(announce());
}

Routine CanvasVideoService::announce() {
    co_await nextFrame();
    for (const std::string& placement : placements) {
        if (listener) listener->OnAdReady(placement);
    }
}

bool CanvasVideoService::isReady(std::string_view placement) const {
    return initialized && !busy && std::ranges::find(placements, placement) != placements.end();
}

void CanvasVideoService::show(std::string_view placement) {
    // The name is copied because the routine outlives this call, and the view's characters might
    // not.
    if (!busy) startRoutine(play(std::string(placement)));
}

Routine CanvasVideoService::play(std::string placement) {
    if (!isReady(placement)) {
        co_await nextFrame();
        if (listener) listener->OnAdError("no video for the placement " + placement);
        co_return;
    }

    busy = true;
    skipped = false;
    elapsed_ = 0;
    clip->setActive(true);  // At once, so that no second tap reaches the screen beneath.
    for (bool started = false; elapsed_ < length && !skipped; elapsed_ += realFrameTime()) {
        // Rounded up, so with 3.8 seconds left it shows 4 and reaches 0 at no point in the loop.
        countdown->text = std::to_string(toInt(std::ceil(length - elapsed_)));
        progress->fill = elapsed_ / length;
        co_await nextFrame();
        // Sent once, after the first frame. A skip during that frame is noticed only afterwards,
        // so the start is still reported before the finish.
        if (!std::exchange(started, true) && listener) listener->OnAdStarted(placement);
    }
    clip->setActive(false);
    // Cleared before the listener is told, so that it can call show() again from OnAdFinished.
    busy = false;
    if (listener) listener->OnAdFinished(placement, skipped ? VideoResult::Skipped : VideoResult::Finished);
}

}  // namespace engine
