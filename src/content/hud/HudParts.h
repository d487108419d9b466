#pragma once

#include "content/ui/Widgets.h"

namespace arkon {
class Level;
class LevelUIController;
class SpecialsMenu3d;
class VictoryControl;
}  // namespace arkon

// The pieces of buildHud. Those that take the HUD add to its canvas, over what is already there.
namespace arkon::content {

/// Canvas units.
inline constexpr float kTopBarHeight = 156;

void addTopBar(LevelUIController& hud);
void addPausePanel(LevelUIController& hud, SpecialsMenu3d& menu);
void addIntroBanners(LevelUIController& hud);
void addOutcomeBanners(LevelUIController& hud, Level& level);
/// The word, on an inactive stage of its own that is drawn over the HUD, `height` above the middle of the screen.
VictoryControl& addVictoryTitle(engine::SceneObject& parent, float height);
void giveComboTexts(Level& level);

/// Has the label show one of the HUD's fixed texts.
engine::Label& localize(engine::Label& label, std::string attribute);

}  // namespace arkon::content
