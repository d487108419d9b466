/*
 * Checks the scene's visual state: light intensity, material quality, unit shadows, the victory
 * title and the buffs on the tower. The fixture builds the battlefield with a disabled level and
 * tower, so their instances can be read while nothing else moves the scene. Most tests set a
 * state, let the harness run and read the light, a material or a transform.
 */
#include <gtest/gtest.h>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/BuffArkon.h"
#include "battle/world/LightController.h"
#include "battle/world/MaterialSwitcher.h"
#include "battle/world/ShadowMy.h"
#include "battle/world/VictoryControl.h"
#include "content/world/Battlefield.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace arkon {
namespace {

using engine::createObject;

/// The battlefield with a level and a tower that don't run.
void buildIdleBattle(engine::SceneObject& root) {
    content::buildBattlefield(root);
    auto& level = root.addChild("Level").add<Level>();
    level.setEnabled(false);
    // The level needs its locations even though it is disabled, since the light is chosen by
    // location.
    level.locations = content::locationsIn(root);
    root.addChild("Tower", content::kTowerPlace).add<ArkonScript>().setEnabled(false);
}

class SceneLooks : public testing::Test {
protected:
    harness::Harness h{{.scene = buildIdleBattle}};
};

TEST_F(SceneLooks, OnlyTheSecondLocationIsDim) {
    struct Case {
        int levelNumber, changeLocationAfter;
        float intensity;
    };
    // The cases fit a whole division wrapped over three locations: 5 / 3 = 1 is dim, 6 / 3 = 2 is
    // bright, and 12 / 3 = 4 wraps to 1, dim again. A changeLocationAfter of 0 must not be divided
    // by and counts as the first location.
    for (const Case& test : {Case{2, 3, 1.4f}, {3, 3, 1}, {5, 3, 1}, {6, 3, 1.4f}, {12, 3, 1}, {1, 0, 1.4f}}) {
        Level::instance->levelNumber = test.levelNumber;
        Level::instance->changeLocationAfter = test.changeLocationAfter;
        LightController::SetDefault();
        EXPECT_EQ(LightController::CurrentIntensity(), test.intensity) << "level " << test.levelNumber;
    }
}

TEST_F(SceneLooks, TheLightRampsEvenlyAndTheLaterEndWins) {
    LightController::SetIntensity(0.4f, 1);
    h.run(0.5);
    // Halfway from 1.4 down to 0.4 is 0.9.
    EXPECT_NEAR(LightController::CurrentIntensity(), 0.9f, 0.05f);

    // This ramp is over after 0.1 seconds, while the first still has about half a second to go.
    // The first one therefore writes last, and its 0.4 remains.
    LightController::SetIntensity(1.2f, 0.1f);
    h.run(1);
    EXPECT_EQ(LightController::CurrentIntensity(), 0.4f);

    // A duration of 0 takes effect at once, without a step of the harness.
    LightController::SetIntensity(1, 0);
    EXPECT_EQ(LightController::CurrentIntensity(), 1);
}

TEST_F(SceneLooks, TheMaterialSwitchCopesWithAListThatEndsAmongTheGreyedPlaces) {
    MaterialSwitcher& switcher = *MaterialSwitcher::instance;
    auto& units = switcher.materialsToSwitch;
    // Grey begins at index 28, so thirty materials reach into the greyed places; the switch must
    // stop where the list does.
    for (int i = 0; i < 30; ++i) units.push_back(engine::Material::make(engine::Shader::Lit));

    switcher.SetBad();
    EXPECT_EQ(units[0]->shader, engine::Shader::Unlit);
    EXPECT_EQ(LightController::GetIntensityForLocation(), 0.5f);

    switcher.SetGood();
    EXPECT_EQ(units[0]->shader, engine::Shader::Lit);
    EXPECT_EQ(units[27]->color.r, 1);
    // Index 27 keeps full colour and 28 is the first at 0.7, which pins the border.
    EXPECT_EQ(units[28]->color.r, 0.7f);
    EXPECT_EQ(LightController::GetIntensityForLocation(), 0.65f);
}

TEST_F(SceneLooks, AShadowStaysOnTheGroundAndShrinksAsItsUnitRises) {
    engine::SceneObject& unit = createObject("Flyer");
    engine::SceneObject& shadow = unit.addChild("Shadow");
    shadow.add<ShadowMy>().update = true;
    // The ground is at 4 and the scale is 250 / height: 25 gives 10, 50 gives 5 and 200 gives
    // 1.25. Above 200, or below the ground, the shadow shrinks to 0.
    for (const auto& [height, scale] : {std::pair{50.f, 5.f}, {25, 10}, {200, 1.25f}, {201, 0}, {-1, 0}}) {
        unit.setPosition({30, 4 + height, 60});
        h.step();
        EXPECT_LT(glm::distance(shadow.position(), {30, 4, 60}), 0.001f);
        EXPECT_NEAR(shadow.localScale().x, scale, 0.001f) << "at " << height;
    }
}

TEST_F(SceneLooks, TheVictoryTitleIsUncoveredWhileTheFieldDims) {
    engine::SceneObject& stage = createObject("Victory");
    auto& victory = stage.add<VictoryControl>();
    victory.lightTrail = stage.addChild("Trail");
    victory.victoryText = stage.addChild("Title");
    // Title and trail share one start and one end, so both sweep from x = -10 to 10.
    victory.startTextPos = victory.startPos = stage.addChild("Start", {-10, 0, 0});
    victory.endTextPos = victory.endPos = stage.addChild("End", {10, 0, 0});
    const auto material = victory.victoryText->add<engine::MeshRenderer>().material();

    victory.ShowVictory();
    // The mask offset is at its start as soon as ShowVictory returns, before a frame has run.
    EXPECT_EQ(material->number("_DissolveMaskOffset"), -5);
    h.run(1.1);
    EXPECT_EQ(material->number("_DissolveMaskOffset"), 5);
    EXPECT_EQ(victory.lightTrail->position().x, 10);
    EXPECT_EQ(LightController::CurrentIntensity(), 0.3f);

    victory.Reset();
    EXPECT_EQ(victory.lightTrail->position().x, -10);
    // Reset brings back the location's light at once, with no ramp to wait for.
    EXPECT_EQ(LightController::CurrentIntensity(), 1.4f);
}

TEST_F(SceneLooks, ABuffRunsOutEvenDuringAPause) {
    const engine::Ref<BuffArkon> buff = createObject("Buff").add<BuffArkon>();
    buff->Init(1);
    // With game time stopped, a buff of 1 second must still be listed at 0.9 and be gone, object
    // included, by 1.1.
    engine::setTimeScale(0);
    h.run(0.9);
    EXPECT_EQ(ArkonScript::instance->listBuffs.size(), 1U);
    h.run(0.2);
    EXPECT_TRUE(ArkonScript::instance->listBuffs.empty());
    EXPECT_FALSE(buff);
}

}  // namespace
}  // namespace arkon
