#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "core/audio/AudioSourceRK.h"
#include "core/save/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Store.h"
#include "support/Harness.h"

namespace harness {

/// The real game, as a phone and as a tablet:
///     class Shop : public OnBothDevices {};
///     INSTANTIATE_TEST_SUITE_P(, Shop, kBothDevices, deviceName);
class OnBothDevices : public testing::TestWithParam<bool> {
protected:
    static bool isPhone() { return GetParam(); }

    std::shared_ptr<engine::MemoryStorage> storage = std::make_shared<engine::MemoryStorage>();
    Harness play{game({.device = isPhone() ? engine::Device::phone() : engine::Device::tablet(), .storage = storage})};
};

inline const auto kBothDevices = testing::Bool();

inline std::string deviceName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Phone" : "Tablet";
}

/// The current profile's value as a crash would leave it.
inline std::string flushedValue(engine::MemoryStorage disk, std::string_view key) {
    return engine::Store(disk).getString(arkon::Prefs::KeyOf(key, arkon::Prefs::Num()));
}

inline bool isSounding(const arkon::AudioClip& clip) {
    return std::ranges::any_of(engine::sceneRoot().getAllInTree<engine::AudioSource>(),
                               [&](const auto& source) { return source->clip == clip && source->isPlaying(); });
}

}  // namespace harness
