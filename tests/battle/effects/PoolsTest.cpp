#include <gtest/gtest.h>

#include "battle/Range.h"
#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
#include "core/audio/SoundRK.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"

namespace arkon {
namespace {

TEST(Activator, HandsOutMembersInTurnEvenWhileTheyShow) {
    Range range;
    const auto first = Activator::CreateObject("blood", kLeft);
    for (std::size_t i = 1; i < Activator::instance->bloods.size(); ++i) {
        EXPECT_NE(Activator::CreateObject("blood", kLeft), first);
    }
    EXPECT_EQ(Activator::CreateObject("blood", kRight), first);
    EXPECT_EQ(first->position(), kRight);
    EXPECT_TRUE(first->activeInScene());

    range.expectError("no effect pool");
    EXPECT_FALSE(Activator::CreateObject("confetti", kLeft));
}

TEST(Activator, OnlyABurstOfBloodSplats) {
    Range range;
    SoundRK::SetEnable(true);
    const auto splats = [] {
        return std::ranges::count_if(engine::sceneRoot().getAllInTree<engine::AudioSource>(), [](const auto& source) {
            for (int splat = static_cast<int>(EffectSound::FirstSplat);
                 splat <= static_cast<int>(EffectSound::LastSplat); ++splat) {
                if (source->clip == CommonResources::Clip(EffectSound{splat})) return true;
            }
            return false;
        });
    };
    for (const auto& [key, sounds] : {std::pair{"iceExplosion", 0}, std::pair{"blood", 1}, std::pair{"bloodBlue", 1}}) {
        EXPECT_TRUE(Activator::CreateObject(key, kLeft)->activeInScene()) << key;
        range.step();
        EXPECT_EQ(splats(), sounds) << key;
        range.run(1.1);
    }
}

TEST(Activator, FlyingPartsLandAndGoBackToTheirPools) {
    Range range;
    std::vector<engine::Ref<engine::SceneObject>> parts;
    for (const char* key : {"vandal", "arkon", "tankToy", "cyborg", "heli"}) {
        parts.push_back(Activator::CreateObject(key, kLeft + glm::vec3(0, 40, 0)));
    }
    range.run(2.5);
    for (const auto& part : parts) EXPECT_NEAR(part->position().y, 8, 10) << part->name();
    range.run(1.5);
    for (const auto& part : parts) EXPECT_FALSE(part->active()) << part->name();
}

TEST(CommonResources, TheCollisionSwitchSetsOneLayerOfAnyMask) {
    Range range;
    CommonResources& shared = *CommonResources::instance;
    shared.vandalLayerCheck = engine::maskOf(layers::kRemains) | 1;
    engine::setLayersMeet(layers::kUnits, layers::kRemains, true);
    shared.setSettings(shared.SettingsName());
    EXPECT_EQ(shared.vandalLayerCheck, 1U);
    EXPECT_FALSE(engine::layersMeet(layers::kUnits, layers::kRemains));
}

}  // namespace
}  // namespace arkon
