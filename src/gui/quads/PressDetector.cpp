/*
 * Turns the first touch, or the left mouse button when there are no touches, into press, release
 * and click checks. Each frame Proccess picks the step from the touch's phase; CheckPress moves
 * the press to whatever is now under the pointer.
 */
#include "gui/quads/PressDetector.h"

#include "engine/input/Input.h"

namespace arkon {

void PressDetector::Proccess() {
    const auto touches = engine::input().touches();
    if (touches.empty()) {
        FollowMouse();
        return;
    }
    const glm::vec2 pos = FromTop(touches.front().position);
    switch (touches.front().phase) {
        case engine::TouchPhase::Began: CheckButtonsTouchBegin(pos); break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: CheckPress(pos); break;
        case engine::TouchPhase::Ended:
            UnPress();
            CheckClickTouch(pos);
            break;
        case engine::TouchPhase::Canceled: break;
    }
}

bool PressDetector::CheckPress(glm::vec2 pos) {
    // Releasing comes first, so the button being left hears of it before the next one is pressed.
    ReleaseAllBut(pos);
    const auto touched = FrontMost(pos).as<IPressAble>();
    if (!touched) return false;
    // Skips a button that is already pressed, since this runs on every frame of a hold.
    if (!touched->Pressed()) touched->OnPress()(touched->areaClick().Index());
    return true;
}

void PressDetector::FollowMouse() {
    const engine::Input& input = engine::input();
    const glm::vec2 pos = FromTop(input.mousePosition());
    if (input.released(engine::Key::LeftMouse)) {
        CheckClickTouch(pos);
        UnPress();
    } else if (input.held(engine::Key::LeftMouse)) {
        CheckPress(pos);
    }
    // Stands outside the chain above, so it is tested even when the held branch has run.
    if (input.pressed(engine::Key::LeftMouse)) CheckButtonsTouchBegin(pos);
}

void PressDetector::ReleaseAllBut(std::optional<glm::vec2> heldAt) {
    // Over a copy, since a callback may add and remove elements.
    for (const auto& element : std::vector(clickAreas)) {
        const auto button = element.as<IPressAble>();
        // Without a position every pressed button is released; with one, those whose area contains
        // it are spared.
        if (!button || !button->Pressed() || (heldAt && button->areaClick().Check(*heldAt))) continue;
        button->OnRelease()(button->areaClick().Index());
    }
}

}  // namespace arkon
