#pragma once

#include <gmock/gmock.h>

#include "core/Tags.h"
#include "engine/scene/Event.h"
#include "support/GuiStage.h"

namespace arkon {

/// A booted GUI on a phone's screen, and a record of the callbacks that have run.
class GuiTest : public testing::Test {
protected:
    GuiTest() { harness::setUpGui(); }

    /// A callback that records its name and its argument: "yes0".
    engine::Binding<int> note(const std::string& name) {
        return {owner, [this, name](engine::Entity&, int idx) { calls += name + std::to_string(idx) + " "; }};
    }
    /// What was recorded since the last look.
    std::string takeCalls() { return std::exchange(calls, {}); }

    harness::Harness play;
    engine::Entity owner;
    std::string calls;
};

/// How many sounds of this name are playing.
inline int soundsNamed(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(engine::findAllWithTag(tags::kSound),
                                                  [&](const auto& sound) { return sound->name().ends_with(name); }));
}

inline testing::Matcher<glm::vec2> isAt(float x, float y) {
    return testing::ResultOf([=](glm::vec2 point) { return glm::distance(point, {x, y}); }, testing::Le(0.01f));
}

}  // namespace arkon
