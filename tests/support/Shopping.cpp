/*
 * Sets up and walks through the upgrade shop for tests, partly by writing saved values and partly
 * by tapping the canvas as a player would. The taps rely on the right screen being open, so the
 * game runs on after a switch before the next step.
 */
#include "support/Shopping.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "engine/canvas/ScrollView.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace harness {

using namespace arkon;

namespace {

/// Long enough for a screen switch and for every cell to pop up.
constexpr double kSettleSeconds = 1;

}  // namespace

void setMoney(float score) {
    Prefs::SetFloat("playerScore", score);
    // The running level holds its own score beside the saved one, so both are set to agree.
    Level::instance->levelScore = score;
}

void setUpgradeLevel(std::string_view id, int level) {
    Prefs::SetInt(id, level);
    upgrade(id).Call();
}

Upgrade& upgrade(std::string_view id) {
    return *UpgradeLogic::GetUpgrade(id);
}

void openUpgradeScreen(Harness& play, UpgradeMenuRK::Type tab) {
    awaitHub(play);
    tap(play, tab == UpgradeMenuRK::Type::Active ? "LeftPanel/SpecialsButton" : "LeftPanel/UpgradesButton");
    play.run(kSettleSeconds);
}

void leaveUpgradeScreen(Harness& play) {
    tap(play, "UpgradeCanvas/BackButton");
    awaitHub(play);
}

std::string reachSpecialCell(Harness& play, int index) {
    if (!TextureSelector::IsPhone()) return fmt::format("SpecialsGroupPad/{}", index);
    // The index serves both as scroll target and as cell number. Half the settling time, 0.5 s, is
    // given to the scroll.
    findElement("UpgradeGrid")->get<engine::ScrollView>()->scrollTo(index);
    play.run(kSettleSeconds / 2);
    return fmt::format("UpgradeGrid/Cell{}", index);
}

}  // namespace harness
