#include "content/specials/Specials.h"

#include "content/specials/SpecialPictures.h"
#include "content/ui/Theme.h"
#include "specials/SpecialContinious.h"
#include "specials/SpecialsLogic.h"
#include "specials/kinds/SpecialFreeze.h"
#include "specials/kinds/SpecialLaser.h"
#include "specials/kinds/SpecialShield.h"

namespace arkon::content {

namespace {

/// Appends a special to the registry.
template <std::derived_from<Special> Kind>
Kind& addSpecial(SpecialsLogic& logic, const std::string& name) {
    auto& special = logic.object().addChild(name).add<Kind>();
    special.specialName = name;
    special.icon = specialPicture(static_cast<int>(logic.specials.size())).texture;
    logic.specials.emplace_back(special);
    return special;
}

}  // namespace

void buildSpecials(engine::SceneObject& root) {
    auto& logic = root.addChild("Specials").add<SpecialsLogic>();
    logic.hotKeyNull = uiSprite("Hud/slotEmpty").texture;
    logic.setEnabled(false);  // Until the first battle.

    addSpecial<Special>(logic, "AirStrike");
    addSpecial<Special>(logic, "AtomicBomb");
    addSpecial<SpecialContinious>(logic, "EarthQuake");
    addSpecial<Special>(logic, "ElectroSputnik");
    addSpecial<SpecialContinious>(logic, "ElectroWall");
    addSpecial<SpecialFreeze>(logic, "Freeze");
    addSpecial<Special>(logic, "Mines");
    addSpecial<SpecialShield>(logic, "Shield");
    addSpecial<SpecialContinious>(logic, "Storm");
    addSpecial<SpecialLaser>(logic, "ArkonLaser");
    addSpecial<SpecialContinious>(logic, "TimeSlow");
    addSpecial<Special>(logic, "ToxicBomb");
}

}  // namespace arkon::content
