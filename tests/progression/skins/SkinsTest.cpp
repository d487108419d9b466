/*
 * Works the skin screen by taps and checks which skin the tower wears, which profile owns it, what
 * it costs and how it changes the tower's strength. Highlighting a skin and tapping the set button
 * either wears it, if owned, or opens an offer to answer with yes or no. Results are read from the
 * model's texture, the live tower's values and the saved keys, so that a choice has to arrive in
 * all of them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/tower/ArkonScript.h"
#include "battle/world/ArkonModelLoad.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/Text3D.h"
#include "menus/BothDevices.h"
#include "menus/hub/TowerDisplay.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/skins/SkinMenu.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;

// Looks at the model's own texture rather than at the saved choice, so a skin that was stored but
// never put on the tower does not pass.
bool wears(const engine::SceneObject& tower, std::string_view skin) {
    const std::string path = fmt::format("Arkon/Materials/{}/defaultSkinTowerLevel01-10Tex", skin);
    return tower.getInTree<engine::MeshRenderer>()->material()->texture == engine::load<engine::Texture>(path);
}

// Counts these objects in the whole scene. Equal counts before and after a visit to the skin
// screen show that it left none behind.
std::size_t quadsAndTexts() {
    return engine::sceneRoot().getAllInTree<GUIPlaneController>().size() +
           engine::sceneRoot().getAllInTree<Text3D>().size();
}

class Skins : public OnBothDevices {
protected:
    void press(std::string_view path) {
        tap(play, path);
        play.run(1.2);
    }

    /// Highlights the skin and taps the button that wears or offers it.
    void choose(const std::string& skin) {
        // Highlighting alone neither buys nor wears; it decides what the set button acts on.
        play.tap(centerOf("SkinCanvas/" + skin));
        press("SkinCanvas/SetButton");
    }

    /// The tower's maxima and regeneration.
    static std::array<float, 4> strength() {
        // A copy in the order maximum life, maximum energy, life regeneration, energy
        // regeneration. It stays valid when the tower is rebuilt, and is compared exactly.
        const ArkonScript& tower = *ArkonScript::instance;
        return {tower.lifeMax, tower.maxEnergy, tower.lifeRegen, tower.energyRegen};
    }
};
INSTANTIATE_TEST_SUITE_P(, Skins, kBothDevices, deviceName);

// The profile starts with 100 zennars. Refusing the black skin costs nothing, and the blue one
// costs 55, which leaves 45.
TEST_P(Skins, ANewProfileBuysOneAndWearsItOnTheHubAndInBattle) {
    openHub(play);
    const std::size_t quadsBefore = quadsAndTexts();
    press("HubCanvas/SkinsButton");
    choose("blackSkin");
    press("YesNoCanvas/NoButton");
    EXPECT_EQ(textOf("SkinCanvas/ZennarsLabel"), "100");

    choose("blueSkin");
    press("YesNoCanvas/YesButton");
    EXPECT_EQ(flushedValue(*storage, "playerZennars"), "45");
    EXPECT_EQ(flushedValue(*storage, "blueSkin"), "1");
    // Buying does not put the skin on; the second choose of the blue skin does that.
    EXPECT_EQ(*SkinMenu::currentSkin, SkinNames::defaultSkin);

    choose("purpleSkin");
    EXPECT_FALSE(isShowing("YesNoCanvas/YesButton")) << "the money is short";
    press("YesNoCanvas/NoButton");
    choose("blueSkin");
    EXPECT_EQ(textOf("SkinCanvas/ZennarsLabel"), "45");
    press("SkinCanvas/BackButton");
    EXPECT_EQ(quadsAndTexts(), quadsBefore);
    EXPECT_TRUE(wears(TransitionMenuRK2::instance->towerDisplay->Model()->object(), "blueSkin"));

    const auto worn = strength();
    // After the restart the skin and its strength can come only from what was saved.
    play.boot();
    awaitHub(play);
    tap(play, "HubCanvas/NextButton");
    awaitBattle(play);
    EXPECT_TRUE(wears(*ArkonScript::instance->viewArkon, "blueSkin"));
    EXPECT_EQ(strength(), worn);
}

// A skin acts like extra upgrade levels. The tower has level 2 for maxima and 1 for regeneration,
// so the red skin must equal a plain tower at 9 and 8, and the blue one a tower at 5 and 1.
TEST_P(Skins, ASkinLendsItsLevelsAndKeepsTheTowersShares) {
    const auto withLevels = [this](int maxima, int regeneration) {
        const std::string first = std::to_string(2 + maxima);
        const std::string second = std::to_string(1 + regeneration);
        openHub(play, {{"upgradeArkonMaxLife", first},
                       {"upgradeArkonMaxEnergy", first},
                       {"upgradeArkonLifeRegen", second},
                       {"upgradeArkonEnergyRegen", second}});
        return strength();
    };
    // The braces evaluate their entries from left to right, so defaultSkin comes last and leaves
    // the saved upgrades at 2 and 1. The rest of the test builds on those levels.
    const std::array expected{std::pair{"redArmy", withLevels(7, 7)}, std::pair{"blueSkin", withLevels(3, 0)},
                              std::pair{"defaultSkin", withLevels(0, 0)}};

    const ArkonScript& tower = *ArkonScript::instance;
    // All three skins are owned, so choose wears them without an offer. Life starts at a half and
    // energy at a quarter, shares that must hold as the maxima change.
    openHub(play, {{"redArmy", "1"},
                   {"blueSkin", "1"},
                   {"defaultSkin", "1"},
                   {"arkonLife", std::to_string(tower.lifeMax / 2)},
                   {"arkonEnergy", std::to_string(tower.maxEnergy / 4)}});
    press("HubCanvas/SkinsButton");
    for (const auto& [skin, values] : expected) {
        choose(skin);
        EXPECT_EQ(strength(), values) << skin;
        EXPECT_FLOAT_EQ(tower.life, tower.lifeMax / 2) << skin;
        EXPECT_FLOAT_EQ(tower.energy, tower.maxEnergy / 4) << skin;
        // The lent levels must not find their way into the saved upgrade.
        EXPECT_EQ(Prefs::GetInt("upgradeArkonMaxLife"), 2);
    }
}

TEST_P(Skins, ASkinAndItsLevelsBelongToTheirProfile) {
    awaitHub(play);
    ProfileLogic::NewProfile("Ann");
    openHub(play, {{"blackSkin", "1"}});
    const auto plain = strength();
    press("HubCanvas/SkinsButton");
    choose("blackSkin");
    press("SkinCanvas/BackButton");
    const auto lent = strength();
    // With equal strengths the loop below could not tell the two profiles apart.
    ASSERT_NE(lent, plain);

    // Goes to the first profile and back again, so the lent strength has to be taken off as well
    // as put on.
    for (const auto& [slot, skin, values] : {std::tuple{0, "defaultSkin", plain}, std::tuple{1, "blackSkin", lent}}) {
        press("HubCanvas/ProfileGroup");
        press(fmt::format("ProfilesCanvas/Pos{}/Button", slot));
        press("ProfilesCanvas/BackButton");
        EXPECT_TRUE(wears(TransitionMenuRK2::instance->towerDisplay->Model()->object(), skin));
        EXPECT_EQ(strength(), values) << skin;
        EXPECT_EQ(SkinMenu::IsBought(SkinNames::blackSkin), slot == 1);
    }
}

// The saved 0 outweighs the default skin's special place: choosing it opens an offer, and the blue
// skin stays on meanwhile.
TEST_P(Skins, EvenTheDefaultSkinIsOwnedOnlyAsTheProfileSays) {
    openHub(play, {{"blueSkin", "1"}, {"currentSkin", "1"}, {"defaultSkin", "0"}});
    press("HubCanvas/SkinsButton");
    choose("defaultSkin");
    EXPECT_TRUE(isShowing("YesNoCanvas/YesButton")) << "it is offered";
    EXPECT_EQ(*SkinMenu::currentSkin, SkinNames::blueSkin);
}

TEST_P(Skins, ADamagedSaveGivesTheDefaultSkinAndAFullTower) {
    // One number too high, one too low and one that is no number at all.
    for (const char* number : {"5", "-1", "blue"}) {
        awaitHub(play);
        // Covers a maximum that is missing, next to the life maximum saved as 0 below. Both must
        // be replaced by usable values, and life and energy filled up to them.
        Prefs::DeleteKey("arkonEnergyMax");
        openHub(play, {{"currentSkin", number}, {"arkonLife", "0"}, {"arkonLifeMax", "0"}, {"arkonEnergy", "3"}});
        const ArkonScript& tower = *ArkonScript::instance;
        EXPECT_EQ(*SkinMenu::currentSkin, SkinNames::defaultSkin);
        EXPECT_GT(tower.lifeMax, 0);
        EXPECT_EQ(Prefs::GetFloat("arkonLife"), tower.lifeMax);
        EXPECT_EQ(tower.energy, tower.maxEnergy);
    }
}

TEST_P(Skins, AnOfferLeftWithItsScreenSellsNothing) {
    openHub(play);
    press("HubCanvas/SkinsButton");
    play.tap(centerOf("SkinCanvas/blueSkin"));
    // Both in one frame: the offer opens as the screen goes.
    engine::input().fingers().press(0, centerOf("SkinCanvas/SetButton"));
    // A second finger is needed, as two taps in a row would fall into different frames.
    engine::input().fingers().press(1, centerOf("SkinCanvas/BackButton"));
    play.step();
    engine::input().fingers().lift(0, centerOf("SkinCanvas/SetButton"));
    engine::input().fingers().lift(1, centerOf("SkinCanvas/BackButton"));
    play.run(1.2);
    EXPECT_FALSE(isShowing("YesNoCanvas/YesButton")) << "the offer went with its screen";
    EXPECT_EQ(Prefs::GetInt("blueSkin"), 0);
    // The starting money is untouched, so nothing was sold behind the closed screen either.
    EXPECT_EQ(Prefs::GetInt("playerZennars"), 100);
}

}  // namespace
}  // namespace arkon
