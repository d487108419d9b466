#pragma once

#include <span>
#include <vector>

#include "engine/scene/Event.h"
#include "gui/quads/Area.h"
#include "gui/quads/Detector.h"

namespace arkon {

/// Lets the first finger, or the right mouse button, carry a drag area to a drop area. A drag area's index must be
/// above 0, and a drop area's at least 0.
class DragAndDropDetector : public Detector {
public:
    /// Gets the pointer's position, y from the top, and an area's index.
    using DelegateControlArea = engine::Event<glm::vec2, int>;

    DragAndDropDetector() : Detector(true, "DragAndDropDetector") {}

    DelegateControlArea DragBegin;
    DelegateControlArea Dragging;
    DelegateControlArea Drop;   ///< With the drop area's index.
    DelegateControlArea Clear;  ///< Let go over no drop area; with the drag area's index.

    void AddDragArea(const Area& area) { dragAreas.push_back(area); }
    void AddDragAreas(std::span<const Area> areas) { dragAreas.insert(dragAreas.end(), areas.begin(), areas.end()); }
    void AddDropArea(const Area& area) { dropAreas.push_back(area); }
    void AddDropAreas(std::span<const Area> areas) { dropAreas.insert(dropAreas.end(), areas.begin(), areas.end()); }
    void RemoveDragArea(const Area& area) { std::erase(dragAreas, area); }
    void RemoveDropArea(const Area& area) { std::erase(dropAreas, area); }
    void ClearAreas();
    /// The index of the first area at `pos`; -1 for none.
    int CheckDragTouch(glm::vec2 pos) const;
    int CheckDropTouch(glm::vec2 pos) const;

    void Proccess() override;

private:
    enum class Carrier { None, Finger, Mouse };

    void FollowMouse();
    void TryPickUp(Carrier by, glm::vec2 screenPoint);
    void Carry(glm::vec2 screenPoint);
    void LetGo();

    std::vector<Area> dragAreas;
    std::vector<Area> dropAreas;
    Carrier carrier = Carrier::None;
    glm::vec2 pointerPosition;
    int dragIdx = -1;
};

}  // namespace arkon
