/*
 * Writes a price as the game's formatted number, followed by the name of its currency.
 */
#include "progression/purchase/BuyAble.h"

#include "core/app/GUIMain.h"

namespace arkon {

std::string BuyAble::ScoreText() const {
    return GUIMain::GetFormatValue(price) + " score";
}

std::string BuyAble::ZennarsText() const {
    return GUIMain::GetFormatValue(zennars) + " zennars";
}

}  // namespace arkon
