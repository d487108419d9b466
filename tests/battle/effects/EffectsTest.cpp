/*
 * Runs single effects in a bare harness, without a battle, and reads the outcome from their public
 * state: line points, widths, colours and texture offsets. Each test makes its own Harness before
 * any object, then moves time on with step() or run(). Where an effect ends itself, a Ref to it
 * turns false once it is gone.
 */
#include <gtest/gtest.h>

#include "battle/effects/DissolveEffect.h"
#include "battle/effects/IceExplosion.h"
#include "battle/effects/LaserEffect.h"
#include "battle/effects/LaserLooks.h"
#include "battle/effects/LightningNew.h"
#include "battle/effects/Ornaments.h"
#include "battle/effects/SelfDestruct.h"
#include "battle/effects/TextureAnimate.h"
#include "content/effects/Lines.h"
#include "content/weapons/Bolts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "progression/skins/SkinMenu.h"
#include "support/Harness.h"

namespace arkon {
namespace {

using namespace engine;

/// A running copy of what `build` makes.
SceneObject& spawn(const Builder& build) {
    return instantiate(*templates().obtain("Test/Thing", build));
}

TEST(LightningNew, EndsOnItsTargetAndKeepsCrackling) {
    harness::Harness h;
    // Chosen before the bolt is spawned, because the glow's colour is checked before any time has
    // run.
    SkinMenu::currentSkin = SkinNames::redArmy;
    LightningNew& bolt =
        *spawn([](SceneObject& root) { content::addBoltView(root).meshDetail = 10; }).getInTree<LightningNew>();
    // A reference to the live points; the copies taken below are what make a comparison over time
    // possible.
    const std::vector<glm::vec3>& points = bolt.selfRenderer->points;
    EXPECT_EQ(bolt.lightningGlowObject->material()->color, bolt.redArmyColor);

    bolt.Refresh({0, 0, 400});
    h.run(0.1);
    // 101 points over a length of 400 make 100 segments, 4 long on average. The target at 3
    // further down is shorter than one, and the bolt keeps its old points.
    ASSERT_EQ(points.size(), 101U);
    EXPECT_EQ(points.back(), glm::vec3(0, 0, 400));

    const auto before = points;
    h.run(0.1);
    EXPECT_NE(points, before);
    EXPECT_EQ(points.back(), before.back());
    EXPECT_EQ(bolt.lightningGlowObject->points, points);

    const auto last = points;
    bolt.Refresh({0, 0, 3});
    h.run(0.1);
    EXPECT_EQ(points, last) << "too short for one segment";
}

TEST(LaserEffect, WidthOvershootsEachBoundByAStep) {
    harness::Harness h;
    LaserEffect& beam = *spawn([](SceneObject& root) {
                             auto& made = root.add<LaserEffect>();
                             made.lr = content::addLaserLine(root);
                             made.flashPS = made.rayWay = root.add<ParticleSystem>();
                         }).get<LaserEffect>();
    EXPECT_FALSE(beam.lr->enabled());

    beam.ShootToTarget({30, 0, 40});
    // The beam runs along its own z axis for the distance to the target: the root of 30² + 40² is
    // 50.
    EXPECT_EQ(beam.lr->points.back(), glm::vec3(0, 0, 50));
    // The width moves by 1 a step and turns at 10.5 and 3.5. Halves are exact in a float, so plain
    // equality holds.
    for (const float width : {3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 9.5, 8.5, 7.5, 6.5, 5.5, 4.5, 3.5, 4.5}) {
        h.step();
        EXPECT_EQ(beam.lr->startWidth, width);
    }
}

TEST(LaserCustom, StopsAtTheFirstSolidThing) {
    harness::Harness h;
    // A trigger doesn't stop the beam; the rock behind it does.
    addBoxCollider(createObject("Haze"), glm::vec3(2), {0, 0, 10}).isTrigger = true;
    SceneObject& rock = addBoxCollider(createObject("Rock"), glm::vec3(2), {0, 0, 21}).object();
    auto& line = createObject("Beam").add<LineRenderer>();
    line.object().add<LaserCustom>();
    h.step(2);
    EXPECT_EQ(line.points.size(), 22U);

    rock.destroy();
    h.step(2);
    EXPECT_EQ(line.points.size(), 50U);
}

TEST(LaserView, ThrobsBetweenItsBounds) {
    harness::Harness h;
    auto& line = createObject("Beam").add<LineRenderer>();
    line.object().add<LaserView>().ps = line;
    // From 3 to 15 and back, at 10 a second.
    for (const float width : {9.f, 15.f, 9.f, 3.f, 9.f}) {
        // Each run moves the width by 6: up from 3 to 9, to 15, then back through 9 to 3 and up
        // again.
        h.run(0.6);
        EXPECT_NEAR(line.startWidth, width, 0.6f);
    }
}

TEST(ObjectRotation, AddsUpFromSecondToSecond) {
    harness::Harness h;
    SceneObject& vane = createObject("Vane").add<ObjectRotation>().object();
    h.run(4.5);
    // 10 degrees a second, with the last half second counted in part.
    EXPECT_NEAR(toEuler(vane.rotation()).y, 45, 1);
}

TEST(SelfDestruct, TakesNoTimeToMeanNever) {
    harness::Harness h;
    const Ref<SelfDestruct> brief = createObject("Brief").add<SelfDestruct>();
    const Ref<SelfDestruct> lasting = createObject("Lasting").add<SelfDestruct>();
    // Zero turns the timer off, while the untouched default runs out between 3.9 and 4.1 s.
    lasting->selfdestruct_in = 0;
    h.run(3.9);
    EXPECT_TRUE(brief);
    h.run(0.2);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
}

TEST(TextureAnimate, ShowsTheCellsRowByRowFromTheTop) {
    harness::Harness h;
    auto& quad = createObject("Sheet").add<LineRenderer>();
    auto& sheet = quad.object().add<TextureAnimate>();
    sheet.selfRenderer = {quad};
    sheet.colCount = 4;
    sheet.rowCount = 2;
    sheet.totalCells = 8;
    // A cell lasts 0.1 s, so this puts each reading in the middle of one.
    h.run(0.05);
    // With 4 columns and 2 rows a cell is 0.25 wide and 0.5 high, and the top row has y = 0.5. The
    // list starts at the second cell and ends with the return to the first.
    for (const glm::vec2& offset :
         {glm::vec2{0.25, 0.5}, {0.5, 0.5}, {0.75, 0.5}, {0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {0, 0.5}}) {
        h.run(0.1);
        EXPECT_EQ(quad.material()->textureOffset, offset);
    }
}

TEST(DissloveEffectAuto, StartsAfreshWheneverItIsEnabled) {
    harness::Harness h;
    auto& body = createObject("Body").add<LineRenderer>();
    auto& dissolve = body.object().add<DissloveEffectAuto>();
    const auto amount = [&] { return body.material()->number("_DissolveAmount"); };
    h.run(3);
    EXPECT_GT(amount(), 0.9f);

    dissolve.setEnabled(false);
    dissolve.setEnabled(true);
    h.step();
    EXPECT_LT(amount(), 0.1f);
    h.run(3.4);
    EXPECT_EQ(amount(), 1);
}

TEST(IcePart, MeltsOnce) {
    harness::Harness h;
    auto& look = createObject("Shard").add<LineRenderer>();
    const Ref<IcePart> shard = look.object().add<IcePart>();
    int endings = 0;
    shard->Phase([&] { ++endings; });
    // A second call while the shard is melting starts nothing new: only one of the two callbacks
    // runs.
    shard->Phase([&] { ++endings; });
    h.run(0.5);
    EXPECT_NEAR(look.material()->color.a, 0.5f, 0.11f);
    h.run(0.6);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(shard);
}

}  // namespace
}  // namespace arkon
