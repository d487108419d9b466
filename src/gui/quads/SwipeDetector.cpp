/*
 * Tracks one swipe at a time and reports its movement, from a finger or the right mouse button. A
 * swipe begins only inside the frame, then each Step pushes a sample into a five-slot history, and
 * End reports the span of that history.
 */
#include "gui/quads/SwipeDetector.h"

#include <algorithm>

#include "core/app/GUIMain.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "gui/quads/Area.h"

namespace arkon {

void SwipeDetector::Proccess() {
    const auto touches = engine::input().touches();
    // Losing finger 0 ends its swipe, even while other fingers remain down.
    if (touches.empty() || touches.front().fingerId != 0) {
        if (touchType == TouchType::Finger) End();
        FollowMouse();
    } else if (touchType == TouchType::Finger) {
        Step(touches.front().position);
    } else {
        TryBegin(TouchType::Finger, touches.front().position);
    }
}

glm::vec2 SwipeDetector::ScalingToFrame(int idx1, int idx2) const {
    // Across a frame 400 wide on a screen 800 wide, a movement of 50 pixels reads as 100.
    return (lastPos.at(idx1) - lastPos.at(idx2)) * glm::vec2(engine::device().size()) /
           glm::vec2(frame.width, frame.height);
}

void SwipeDetector::ReleasePoint() {
    OnRelease(ScalingToFrame(kNewest, 0));
    lastPos.fill({});
}

void SwipeDetector::Destroy() {
    GUIMain::instance->RemoveProccess(*this);
}

void SwipeDetector::FollowMouse() {
    const engine::Input& input = engine::input();
    if (input.pressed(engine::Key::RightMouse)) TryBegin(TouchType::Mouse, input.mousePosition());
    if (touchType == TouchType::Mouse) Step(input.mousePosition());
    if (input.released(engine::Key::RightMouse)) End();
}

void SwipeDetector::TryBegin(TouchType type, glm::vec2 position) {
    if (!Area(frame, 0).Check(FromTop(position))) return;
    touchType = type;
    // Slot 0 is left out because the first Step shifts it away. The rest hold the starting point,
    // so early movements are measured from there.
    std::fill(lastPos.begin() + 1, lastPos.end(), position);
}

void SwipeDetector::Step(glm::vec2 position) {
    std::shift_left(lastPos.begin(), lastPos.end(), 1);
    lastPos.back() = position;
    OnSwipe(ScalingToFrame(kNewest, kNewest - 1));
}

void SwipeDetector::End() {
    touchType = TouchType::None;
    ReleasePoint();
}

}  // namespace arkon
