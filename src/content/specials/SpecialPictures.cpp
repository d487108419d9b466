/*
 * Loads a special's menu picture by its index, in the bright or the cooling variant, both through
 * one shared table of name stems.
 */
#include "content/specials/SpecialPictures.h"

#include <array>

#include <fmt/format.h>

#include "content/ui/Theme.h"

namespace arkon::content {

namespace {

engine::Sprite picture(int index, std::string_view variant) {
    constexpr std::array kNames{"Airstrike", "Atom",   "Earthquake", "Satellite", "Shock", "Freeze",
                                "Mines",     "Shield", "Storm",      "Laser",     "Time",  "Toxic"};
    // Index 0 with "Cooling" gives "AirstrikeSpecialCooling"; at() throws for an index outside 0
    // to 11.
    return uiSprite(fmt::format("NewUpgradeMenu/New/Specials/{}Special{}", kNames.at(index), variant));
}

}  // namespace

engine::Sprite specialPicture(int index) {
    return picture(index, "");
}

engine::Sprite coolingSpecialPicture(int index) {
    return picture(index, "Cooling");
}

}  // namespace arkon::content
