/*
 * Checks the effect pools behind Activator and the shared settings in CommonResources that decide
 * how units treat remains. Most of it plays on a quiet Range; the last test starts whole games on
 * altered copies of the resource folder, since the switch is read from a balance file.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "battle/Range.h"
#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
#include "core/audio/SoundRK.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "support/Battle.h"
#include "support/TemporaryFolder.h"
#include "units/base/MyRunOver.h"

namespace arkon {
namespace {

TEST(Activator, HandsOutMembersInTurnEvenWhileTheyShow) {
    Range range;
    const auto first = Activator::CreateObject("blood", kLeft);
    // Starts at 1 because the first member is already out. After as many calls as the pool has
    // members, the next one returns to the first, moved to its new place though it was still
    // showing.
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
            // Relies on the splat sounds having consecutive values from first to last.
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
        // Lets the last burst's sound finish; otherwise the count for bloodBlue would include the
        // one from blood.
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
    // The handles still work: a landed part is switched off for its next use, not destroyed.
    for (const auto& part : parts) EXPECT_FALSE(part->active()) << part->name();
}

TEST(CommonResources, TheCollisionSwitchSetsOneLayerOfAnyMask) {
    Range range;
    CommonResources& shared = *CommonResources::instance;
    // Two bits are set, and only the remains bit may be cleared, which leaves 1. The layers are
    // made to meet first, so that the later false is a real change.
    shared.vandalLayerCheck = engine::maskOf(layers::kRemains) | 1;
    engine::setLayersMeet(layers::kUnits, layers::kRemains, true);
    shared.setSettings(shared.SettingsName());
    EXPECT_EQ(shared.vandalLayerCheck, 1U);
    EXPECT_FALSE(engine::layersMeet(layers::kUnits, layers::kRemains));
}

TEST(CommonResources, UnitsSteerRoundRemainsWhenTheSwitchStartsWithOneAndTouchThemOnlyAtOne) {
    namespace fs = std::filesystem;
    // A short-lived harness finds the folder and is gone before the loop starts its own.
    const fs::path baked = [] {
        const harness::Harness play;
        return engine::resources().file("balanceSettings", ".xml").parent_path();
    }();
    std::ifstream shippedBalance(baked / "balanceSettings.xml");
    const std::string balance{std::istreambuf_iterator<char>(shippedBalance), {}};
    const std::string shipped = R"(Physics="0")";
    const std::size_t at = balance.find(shipped);
    // Fatal, because replace() would throw at npos.
    ASSERT_NE(at, std::string::npos);

    struct Case {
        std::string physics;
        bool steersRound;
        bool touches;
    };
    for (const auto& [physics, steersRound, touches] :
         {Case{"0", false, false}, {"1", true, true}, {"10", true, false}}) {
        const harness::TemporaryFolder folder;
        for (const auto& entry : fs::directory_iterator(baked)) {
            if (entry.path().filename() != "balanceSettings.xml") {
                // Links to everything but the balance file give a complete folder with a single
                // changed value.
                fs::create_symlink(entry, folder.path() / entry.path().filename());
            }
        }
        folder.write("balanceSettings.xml",
                     std::string(balance).replace(at, shipped.size(), R"(Physics=")" + physics + '"'));
        harness::Harness play(harness::game({.resourceFolder = folder.path()}));
        harness::startBattle(play, {.quiet = true});
        const harness::Unit soldier = harness::putUnit(harness::kSoldier, {0, 300});
        play.step();
        EXPECT_EQ((soldier->aiScript->layerCheck & engine::maskOf(layers::kRemains)) != 0, steersRound) << physics;
        EXPECT_EQ(engine::layersMeet(layers::kUnits, layers::kRemains), touches) << physics;
    }
}

}  // namespace
}  // namespace arkon
