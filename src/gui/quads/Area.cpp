#include "gui/quads/Area.h"

namespace arkon {

void Area::SetAreaRect(engine::Rect value) {
    const float growth = (scaleArea - 1) / 2;
    area = {value.x - value.width * growth, value.y - value.height * growth, value.width * scaleArea,
            value.height * scaleArea};
}

void Area::SetScaleArea(float value) {
    scaleArea = value;
    SetAreaRect(area);
}

bool Area::Check(glm::vec2 pos) const {
    return area.x < pos.x && pos.x < area.x + area.width && area.y < pos.y && pos.y < area.y + area.height;
}

}  // namespace arkon
