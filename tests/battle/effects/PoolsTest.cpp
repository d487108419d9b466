#include <gtest/gtest.h>

#include "battle/Range.h"
#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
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
