#include "core/timing/ThreadAnimationMain.h"

#include <algorithm>

#include "core/timing/ThreadAnimation.h"
#include "engine/Resettable.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

/// Oldest first. A removed tween leaves a null until the end of the next pass, as it may be removed during one.
engine::Resettable<std::vector<std::shared_ptr<IAnimation>>> animations;

}  // namespace

void ThreadAnimationMain::AddIAnimation(std::shared_ptr<IAnimation> ani) {
    animations->push_back(std::move(ani));
}

void ThreadAnimationMain::RemoveIAnimation(const IAnimation* ani) {
    for (auto& running : *animations) {
        if (running.get() == ani) running.reset();
    }
}

void ThreadAnimationMain::ClearAll() {
    std::ranges::fill(*animations, nullptr);
}

float ThreadAnimationMain::LastDeltaTime() {
    return engine::frameTime() != 0 ? engine::frameTime() : XDeltaTime();
}

float ThreadAnimationMain::XDeltaTime() {
    return engine::realFrameTime();
}

void ThreadAnimationMain::onUpdate() {
    const float delta = LastDeltaTime();
    // NOLINTNEXTLINE(modernize-loop-convert): a tween that an action adds is stepped in this pass too.
    for (std::size_t i = 0; i < animations->size(); ++i) {
        if (const auto tween = (*animations)[i]) tween->FixedTick(delta);  // NOLINT: held, as it may remove itself.
    }
    std::erase(*animations, nullptr);
}

}  // namespace arkon
