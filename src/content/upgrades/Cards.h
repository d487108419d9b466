#pragma once

#include <string>

#include "content/ui/Widgets.h"

namespace arkon {
class InfoPanel;
}

// The pieces of the upgrade screen that each show one upgrade or special.
namespace arkon::content {

/// The two things to tap on a card.
struct CardButtons {
    engine::Button& buy;
    engine::Button& info;
};

/// Each fills `card` with the parts that the upgrade screen draws into.
CardButtons fillUpgradeTile(engine::SceneObject& card);
CardButtons fillSpecialCell(engine::SceneObject& card);

/// Closed. Its controls "Button" and "CloseButton" are for the caller to bind.
InfoPanel& addInfoPanel(engine::SceneObject& canvas, std::string name);

}  // namespace arkon::content
