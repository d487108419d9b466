#include "gui/quads/DragAndDropDetector.h"

#include "engine/Log.h"
#include "engine/input/Input.h"

namespace arkon {

void DragAndDropDetector::ClearAreas() {
    dragAreas.clear();
    dropAreas.clear();
}

int DragAndDropDetector::CheckDragTouch(glm::vec2 pos) const {
    for (const Area& area : dragAreas) {
        if (area.Check(pos)) return area.Index();
    }
    return -1;
}

int DragAndDropDetector::CheckDropTouch(glm::vec2 pos) const {
    for (const Area& area : dropAreas) {
        const engine::Rect rect = area.AreaRect();
        engine::logInfo("Pos = ({:.1f}, {:.1f})  Rect =  ({:.1f}, {:.1f}, {:.1f}, {:.1f})", pos.x, pos.y, rect.x,
                        rect.y, rect.width, rect.height);
        if (area.Check(pos)) return area.Index();
    }
    return -1;
}

void DragAndDropDetector::Proccess() {
    const auto touches = engine::input().touches();
    if (touches.empty()) {
        if (carrier == Carrier::Finger) LetGo();
        FollowMouse();
    } else if (carrier == Carrier::Finger) {
        Carry(touches.front().position);
    } else {
        TryPickUp(Carrier::Finger, touches.front().position);
    }
}

void DragAndDropDetector::FollowMouse() {
    const engine::Input& input = engine::input();
    if (carrier == Carrier::None && input.pressed(engine::Key::RightMouse))
        TryPickUp(Carrier::Mouse, input.mousePosition());
    if (carrier != Carrier::Mouse) return;
    Carry(input.mousePosition());
    if (input.released(engine::Key::RightMouse)) LetGo();
}

void DragAndDropDetector::TryPickUp(Carrier by, glm::vec2 screenPoint) {
    const int index = CheckDragTouch(FromTop(screenPoint));
    if (index < 1) return;
    carrier = by;
    dragIdx = index;
    pointerPosition = FromTop(screenPoint);
    engine::logInfo("Drag Begin");
    DragBegin(pointerPosition, dragIdx);
}

void DragAndDropDetector::Carry(glm::vec2 screenPoint) {
    pointerPosition = FromTop(screenPoint);
    Dragging(pointerPosition, dragIdx);
}

void DragAndDropDetector::LetGo() {
    carrier = Carrier::None;
    if (const int target = CheckDropTouch(pointerPosition); target >= 0) {
        engine::logInfo("Drop");
        Drop(pointerPosition, target);
    } else {
        engine::logInfo("Clear");
        Clear(pointerPosition, dragIdx);
    }
}

}  // namespace arkon
