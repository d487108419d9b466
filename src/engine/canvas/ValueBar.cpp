/*
 * Clamps a number and hands its share to the image, 25 as 0.25.
 */
#include "engine/canvas/ValueBar.h"

#include <algorithm>

#include "engine/canvas/Image.h"

namespace engine {

void ValueBar::setValue(int value) {
    value_ = std::clamp(value, 0, kFull);
    if (fillImage) fillImage->fill = static_cast<float>(value_) / kFull;
}

}  // namespace engine
