/*
 * Builds a statistics screen by hand on top of a quiet battle. The battle's own interface is
 * hidden, the statistics menu is created, and one line of kills and one combo are laid over it
 * with made-up numbers. Nothing moves until the single run at the end, which plays both lines
 * together. The Russian scene only switches the language before taking the same path.
 */
#include "battle/level/Level.h"
#include "core/localization/Localization.h"
#include "gallery/Still.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/UICamera.h"
#include "gui/stats/ComboAniText.h"
#include "gui/stats/StatsMenuRK.h"
#include "gui/stats/TextAnimated.h"
#include "specials/hud/LevelUIController.h"
#include "support/Battle.h"
#include "support/GuiStage.h"

namespace {

using namespace arkon;
using harness::Harness;
using harness::picture;

void showStatistics(Harness& play) {
    harness::startBattle(play, {.quiet = true});
    play.run(4);
    LevelUIController::instance->SetVisible(false);
    StatsMenuRK& screen = *StatsMenuRK::instance;
    screen.Create(true);
    screen.CreateFirework(0);

    GUIPlaneController::Create({UICamera::Center().x, 505, 900, 170}, picture("Panels/band")).SetZ(110);
    // Shared left edge of both texts, 160 to the left of the camera's centre. The skull goes
    // another 50 to the left, clear of the left-anchored text.
    const float left = UICamera::Center().x - 160;
    TextAnimated kills;
    kills.icon = GUIPlaneController::Create({left - 50, 470, 64, 64}, picture("Icons/skull"));
    kills.textText = Text3D::CreateText({left, 470, 600, 60}, "", 70);
    kills.textText->SetAnchor(engine::Anchor::Left);
    kills.name = Localization::GetString("Units", "stickVandal");
    kills.price = 10;
    kills.count = 14;
    kills.delay = 0.1f;
    // Comes after the fields are filled in, as they describe the line that is to appear.
    kills.Show();

    ComboAniText combo(70, ComboStreakAchivements::DOUBLEKILL, 3, 0.1f, screen, screen.object());
    combo.SetRect({left, 540, 600, 60});
    combo.Show();
    // No time passes between the two Show calls, so one wait serves both lines.
    play.run(1.3);
}

void showStatisticsInRussian(Harness& play) {
    harness::finishBoot(play);
    Localization::SetLanguage(Localization::Languages::Russian);
    // The boot is already over at this point, so the level has to be told to localize again before
    // the scene starts.
    Level::instance->DoLocalize();
    showStatistics(play);
}

const gallery::Topic kTopic{{"quads-statistics", showStatistics, gallery::On::Both, true},
                            {"quads-statistics-russian", showStatisticsInRussian, gallery::On::Both, true}};

}  // namespace
