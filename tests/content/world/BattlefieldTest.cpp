/*
 * Checks that the battlefield, the wall and the tower models fit the screens they are shown on and
 * carry the parts the battle code looks for. The screen tests repeat for a phone, a longer phone
 * and a tablet, casting rays from the camera to measure the visible ground. The tower tests need
 * no particular screen and look at the templates or at a copy of one.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "battle/world/ArkonModelLoad.h"
#include "battle/world/WallScript.h"
#include "content/world/Battlefield.h"
#include "content/world/Fortress.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/device/TextureSelector.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "progression/skins/SkinMenu.h"
#include "support/Harness.h"

namespace arkon::content {
namespace {

using namespace engine;

// Takes the device by value, so the caller's preset keeps its own size.
Device withScreen(Device device, int width, int height) {
    device.width = width;
    device.height = height;
    return device;
}

class OnEveryScreen : public testing::TestWithParam<Device> {
protected:
    OnEveryScreen() { h.step(2); }

    // Finds the ground under a point of the view, with (0, 0) at the bottom left and (1, 1) at the
    // top right. A miss fails the test and yields the origin, so the caller can go on.
    glm::vec3 groundAt(glm::vec2 viewport) const {
        const auto hit = castRay(camera.screenRay(viewport * camera.pixelSize()), 2000, maskOf(layers::kGround));
        EXPECT_TRUE(hit && hit->collider->tag() == tags::kGround);
        return hit ? hit->point : glm::vec3(0);
    }
    // Takes 85 percent of the distance along x from the tower to the ground at the middle of the
    // lower edge. It follows the camera, so a changed zoom changes it too.
    float fieldDepth() const { return 0.85f * (kTowerPlace.x - groundAt({0.5f, 0}).x); }

    // Comes before camera, which refers to the main camera of the scene built here.
    harness::Harness h{{.scene = buildBattlefield, .device = GetParam()}};
    Camera& camera = *Camera::main();
};

TEST_P(OnEveryScreen, TheGroundFillsTheViewThroughTheOpeningZoomAndAShake) {
    constexpr float kShake = 30;
    // The opening shows a quarter more than the battle does, so the soil is measured against that
    // wider view.
    camera.orthographicSize *= 1.25f;
    for (const auto& location : locationsIn(sceneRoot())) {
        const Extent soil = location->child("Soil").get<MeshRenderer>()->worldExtent();
        // Subtracting a number from a vector lowers every component, so this corner moves 30
        // further out in x and z; the opposite one is moved by addition.
        const glm::vec3 nearRight = groundAt({1, 0}) - kShake;
        const glm::vec3 farLeft = groundAt({0, 1}) + kShake;
        EXPECT_LT(soil.min.x, nearRight.x);
        EXPECT_LT(soil.min.z, nearRight.z);
        EXPECT_GT(soil.max.x, farLeft.x);
        EXPECT_GT(soil.max.z, farLeft.z);
    }
}

TEST_P(OnEveryScreen, ASoldierAtTheFarEdgeIsBelowTheHud) {
    // The point is 40 above the ground, to leave room for the soldier's height and not just his
    // feet.
    EXPECT_LT(camera.worldToViewport(kTowerPlace + glm::vec3(fieldDepth(), 40, 0)).y, 0.88f);
}

TEST_P(OnEveryScreen, TheWallSpansTheFieldAndBarsTheWayFromBothSides) {
    const auto& posts = instantiate(*wall(), {.position = kTowerPlace}).get<WallScript>()->stolbs;
    h.step(2);
    // The posts must run from high x to low x, which makes front and back the two ends compared
    // below.
    EXPECT_TRUE(std::ranges::is_sorted(posts, std::greater(), [](const auto& post) { return post->position().x; }));
    EXPECT_GT(posts.front()->position().x, fieldDepth());
    EXPECT_LT(posts.back()->position().x, -fieldDepth());

    for (const float x : {-fieldDepth(), 0.f, fieldDepth()}) {
        for (const float side : {-1.f, 1.f}) {
            // Starts 200 units to one side and heads back towards the wall. For side 1 it sets out
            // at z + 200 and travels towards -z.
            const Ray march{kTowerPlace + glm::vec3(x, 10, 200 * side), -side * kForward};
            const auto hits = castRayThrough(march, 200, maskOf(layers::kWall));
            ASSERT_GE(hits.size(), 2U);
            EXPECT_EQ(hits.front().collider->tag(), tags::kWall);
            // From either side the trigger is met first and something solid last, so a unit is
            // noticed before it is stopped.
            EXPECT_TRUE(hits.front().collider->isTrigger);
            EXPECT_FALSE(hits.back().collider->isTrigger);
        }
    }
}

TEST_P(OnEveryScreen, TheBalanceSizesTheTowerToFitItsWallAndItsPaintedShadow) {
    TextureSelector::Initiate();
    SceneObject& site = createObject("Tower");
    // The site stays inactive and the instance is assigned by hand, as the test needs nothing but
    // the settings from this script.
    site.setActive(false);
    ArkonScript::instance = site.add<ArkonScript>();
    ArkonScript::instance->setSettings("arkon");

    SceneObject& tower = instantiate(*towerModel(1));
    tower.get<ArkonModelLoad>()->Scale();
    EXPECT_NEAR(tower.localScale().y, kTowerScale * fieldScale(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Battlefield, OnEveryScreen,
                         testing::Values(Device::phone(), withScreen(Device::phone(), 1600, 720), Device::tablet()));

TEST(TowerModels, EachLevelIsTallerAndHasWhatTheTowerLooksFor) {
    const harness::Harness h;
    float lastHeight = 0;
    for (int level = 1; level <= kTowerLevels; ++level) {
        const auto model = towerModel(level)->get<ArkonModelLoad>();
        ASSERT_TRUE(model && model->glowEffect);
        // Starting from 0, each level's lightning source must be strictly higher than the one
        // before.
        EXPECT_GT(model->lightningSource->position().y, lastHeight);
        lastHeight = model->lightningSource->position().y;
        for (const char* emitter : {"SourcePS/Lightning", "SourcePS/Glow", "LightControlPS"}) {
            const auto found = model->lightningSource->findChild(emitter);
            // Finding an emitter by its path isn't enough; it must also belong to the group that
            // the model refers to.
            EXPECT_TRUE(found && found->isWithin(*model->lightningSourcePSgroup)) << emitter;
        }
        EXPECT_TRUE(model->object().findChild("SourceCenter"));
    }
}

TEST(TowerModels, TheBodyChangesSkinOnlyWhenAnotherIsNeeded) {
    const harness::Harness h;
    SceneObject& tower = instantiate(*towerModel(1));
    ArkonModelLoad& model = *tower.get<ArkonModelLoad>();
    const auto worn = [&] { return tower.getInTree<SkinnedRenderer>()->sharedMaterial()->texture; };
    const auto skin = [](const std::string& name) {
        return load<Texture>("Arkon/Materials/" + name + "/defaultSkinTowerLevel01-10Tex");
    };
    model.LoadTexture();

    SkinMenu::currentSkin = SkinNames::redArmy;
    // A current skin of redArmy doesn't change the body by itself: this call leaves the default
    // texture on, and the next one swaps it.
    model.CheckSkin(SkinNames::defaultSkin);
    EXPECT_EQ(worn(), skin("defaultSkin"));
    model.CheckSkin(SkinNames::redArmy);
    EXPECT_EQ(worn(), skin("redArmy"));
    // A texture on the template would show that the copy shares its material, and dressing one
    // tower would then dress them all.
    EXPECT_FALSE(towerModel(1)->getInTree<SkinnedRenderer>()->sharedMaterial()->texture) << "the template stays bare";
}

}  // namespace
}  // namespace arkon::content
