#include "gui/quads/Detector.h"

#include "core/app/GUIMain.h"
#include "engine/platform/Device.h"

namespace arkon {

Detector::Detector(bool enable, std::string_view name) : enabled(enable), text(name) {
    GUIMain::instance->AddProccess(*this);
}

glm::vec2 Detector::FromTop(glm::vec2 screenPoint) {
    return {screenPoint.x, engine::device().height - screenPoint.y};
}

}  // namespace arkon
