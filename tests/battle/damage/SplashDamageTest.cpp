/*
 * Checks whom a splash hurts, how much and when, by standing dummies at chosen distances and
 * reading the life they lost and the damage they were told of.
 */
#include <gmock/gmock.h>

#include "battle/Range.h"
#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/level/SceneTag.h"

namespace arkon {
namespace {

using testing::ElementsAre;

SplashDamage& newSplash() {
    return engine::instantiate(CommonResources::instance->GetGrenadeSplash());
}

TEST(SplashDamage, IsCutNearItsRimAndSparesWhatIsOutOfSight) {
    Range range;
    const Dummy& inner = range.dummy(kLeft + glm::vec3(80, 0, 0));
    const Dummy& outer = range.dummy(kLeft + glm::vec3(81, 0, 0));
    const Dummy& onTheRim = range.dummy(kLeft + glm::vec3(100, 0, 0));
    // Added after the dummies nearer the rim, so a cut that carried over to the next unit would
    // show here.
    const Dummy& afterACutOne = range.dummy(kLeft);
    Dummy& spawner = range.dummy(kLeft);
    Dummy& wounded = range.dummy(kLeft, tags::kWounded);
    SceneTag::AddWounded(wounded);

    const engine::Ref<SplashDamage> splash = newSplash();
    // Of 200 damage over a radius of 100, the dummy at 80 takes all, the one at 81 takes 2 and the
    // one at 100 none.
    splash->DoDamage(200, 100, kLeft, spawner);
    EXPECT_EQ(inner.Lost(), 200);
    EXPECT_EQ(outer.Lost(), 2);
    EXPECT_THAT(outer.splashes, ElementsAre(2));
    EXPECT_THAT(onTheRim.splashes, ElementsAre());
    EXPECT_EQ(afterACutOne.Lost(), 200);
    EXPECT_EQ(spawner.Lost(), 0);
    EXPECT_EQ(wounded.Lost(), 0);
    EXPECT_THAT(wounded.splashes, ElementsAre(200));
    range.step();
    EXPECT_FALSE(splash);

    const Dummy& unseen = range.dummy({0, 0, 900});
    newSplash().DoDamage(200, 100, unseen.Position());
    EXPECT_EQ(unseen.Lost(), 0);
}

TEST(SplashDamage, CanShowFirstAndHurtLater) {
    Range range;
    const Dummy& dummy = range.dummy(kLeft);
    newSplash().DoDamageDelayed(50, 60, kLeft, 0.5f);
    EXPECT_TRUE(engine::sceneRoot().findChild("Blast"));
    // The two runs bracket the 0.5 s delay: 0.45, then 0.55.
    range.run(0.45);
    EXPECT_EQ(dummy.Lost(), 0);
    range.run(0.1);
    EXPECT_EQ(dummy.Lost(), 50);
}

}  // namespace
}  // namespace arkon
